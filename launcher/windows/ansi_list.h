#pragma once

#include "launcher/services.h"

#include <QListWidget>
#include <string>
#include <string_view>

namespace setupm1 {

// List boxes of texts of setup.inf: each item shows its Windows-1252 text
// and keeps the bytes it was added with.
void eintrag_anhaengen(QListWidget& liste, std::string_view ansi);
std::string eintrag_text(const QListWidgetItem& eintrag);

// A hidden list box as the store of one follow-up list.
class Listenfeld : public launcher::Textliste {
public:
    explicit Listenfeld(QListWidget& liste) : liste_(liste) {}

    void leeren() override;
    void anhaengen(const std::string& text) override;
    bool leer() const override;
    std::string erster() const override;
    void ersten_entfernen() override;

private:
    QListWidget& liste_;
};

} // namespace setupm1
