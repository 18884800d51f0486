#pragma once

#include "ui/qt/form.h"

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace cardindex {

// "Namensliste": the surnames of all cards, one of which the user may pick.
// It has no logic of its own; the card window fills and reads it.
class TForm3 : public ui::qt::Form {
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Replaces the items by the names (Windows-1252), nothing selected.
    void setze_namen(const std::vector<std::string>& namen);
    // The position of the selected item, counted from 0; -1 when none is selected.
    int ausgewaehlter_eintrag() const;

    QListWidget* ListBox1;
    QPushButton* BitBtn1; // "OK"
};

} // namespace cardindex
