#pragma once

#include "launcher/installation.h"
#include "launcher/windows/ansi_list.h"
#include "ui/qt/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui::qt {
class Application;
}
namespace sethelp {
class TForm2;
}
namespace setweiter {
class TForm3;
}

namespace setupm1 {

// How the launcher window reaches the system; tests put in their own.
struct Anbindung {
    launcher::Dienste* dienste = nullptr;  // none: this system's processes, registry, files and shell
    std::function<void(int)> beenden;      // ends the program; none: the message loop ends as it starts
    std::function<bool()> anwendung_aktiv; // none: whether the application is the active one
};

// The launcher window: the programs of the installation medium, the install
// command with its follow-up steps, the DirectX installer and the help.
class TForm1 : public ui::qt::Form, private launcher::Startfenster {
public:
    // Runs FormCreate: the scan of setup.inf in the current folder.
    explicit TForm1(ui::qt::Application& app, Anbindung anbindung = {});
    ~TForm1() override;

    void set_nebenfenster(sethelp::TForm2& Form2, setweiter::TForm3& Form3);

    void FormCreate();
    void BitBtn1Click(); // "Vollversion installieren"
    void BitBtn3Click(); // "Setup beenden"
    void BitBtn4Click(); // "Hilfe"
    void Button1Click(); // "Direct-X installieren"
    void appactivate();

    const launcher::Startzustand& zustand() const { return zustand_; }
    bool aktivierung_zugewiesen() const { return aktivierung_zugewiesen_; }

    void setVisible(bool visible) override;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label5;
    QListWidget* ListBox1;
    QPushButton* BitBtn1;
    QGroupBox* GroupBox1;
    QLabel* Label4;
    QPushButton* Button1;
    QPushButton* BitBtn4;
    QPushButton* BitBtn3;
    QLabel* Image1;
    QListWidget* ListBox3; // copy list
    QListWidget* ListBox4; // exec list

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void baue_steuerelemente();
    void programm_beenden(int code);
    launcher::Dienste& dienste();

    // What the install steps use of the window.
    std::optional<std::string> ausgewaehltes_programm() const override;
    void programmliste_zeigen(bool sichtbar) override;
    bool anwendung_aktiv() const override;
    void aktivierung_zuweisen() override;
    void hinweis(const std::string& text) override;
    void weiter_fragen() override;
    launcher::Textliste& kopierliste() override { return kopierliste_; }
    launcher::Textliste& execliste() override { return execliste_; }

    ui::qt::Application& app_;
    Anbindung anbindung_;
    std::unique_ptr<launcher::Dienste> systemdienste_;
    sethelp::TForm2* Form2_ = nullptr;
    setweiter::TForm3* Form3_ = nullptr;
    launcher::Startzustand zustand_;
    bool aktivierung_zugewiesen_ = false;
    bool beendet_ = false; // the start failed: the program ends
    Listenfeld kopierliste_;
    Listenfeld execliste_;
};

} // namespace setupm1
