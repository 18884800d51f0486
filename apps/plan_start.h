#pragma once

#include "cardindex/card_store.h"
#include "model/session.h"

#include <memory>

namespace ui::qt {
class Application;
class QtPrinter;
} // namespace ui::qt
namespace editor {
class TForm1;
class TAboutBox;
class TForm7;
class TForm8;
class TForm9;
} // namespace editor
namespace cardindex {
class Tfrm_lehrerkartei;
class TForm3;
class Tfrm_lehrerkartei_druck;
class kartei_dienste;
} // namespace cardindex
namespace printing {
class TForm4;
}
namespace substitution {
class TForm5;
class TForm6;
} // namespace substitution

// The editor's data and its eleven windows, created once in their order; each
// window's creation handler runs while it is created, and a failure there is
// shown in the error box without ending the start.
class plan_programm {
public:
    explicit plan_programm(ui::qt::Application& app);
    ~plan_programm();
    plan_programm(const plan_programm&) = delete;
    plan_programm& operator=(const plan_programm&) = delete;

    model::Sitzung sitzung;
    cardindex::lehrertyp kartei;
    std::unique_ptr<ui::qt::QtPrinter> drucker; // the system printer, shared by every print

    std::unique_ptr<editor::TForm1> Form1;
    std::unique_ptr<cardindex::Tfrm_lehrerkartei> frm_lehrerkartei;
    std::unique_ptr<cardindex::TForm3> Form3;
    std::unique_ptr<printing::TForm4> Form4;
    std::unique_ptr<editor::TAboutBox> AboutBox;
    std::unique_ptr<substitution::TForm5> Form5;
    std::unique_ptr<substitution::TForm6> Form6;
    std::unique_ptr<editor::TForm7> Form7;
    std::unique_ptr<editor::TForm8> Form8;
    std::unique_ptr<editor::TForm9> Form9;
    std::unique_ptr<cardindex::Tfrm_lehrerkartei_druck> frm_lehrerkartei_druck;
    std::unique_ptr<cardindex::kartei_dienste> kartei_dienste;
};

// The program block of plan: title, windows, message loop.
int plan_start(int argc, char** argv);
