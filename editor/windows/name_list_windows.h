#pragma once

#include "editor/name_list.h"
#include "editor/model_vocabulary.h"
#include "model/session.h"
#include "ui/qt/form.h"

#include <QPoint>
#include <QRect>
#include <string>
#include <string_view>

class QPushButton;

namespace ui::qt {
class KeyValueGrid;
}

namespace editor {

// An editor of one name list file in programm_pfad. The grid's rows are the
// list in memory; opening reloads them from the file, "OK" writes them back.
class namenslisten_editor : public ui::qt::Form {
public:
    // Replaces the rows by the lines of the file; raises rtl::FileOpenError.
    void init();
    // "OK": writes the rows and closes with OK. A failed write is shown and
    // the window stays open with the edits, so that OK can try again.
    void BitBtn1Click();
    // Leaving by the title bar or Escape after a failed write asks whether
    // to discard the changes; No keeps the window open.
    void reject() override;

    namensliste zeilen() const;

    ui::qt::KeyValueGrid* ValueListEditor1;
    QPushButton* BitBtn1;

protected:
    struct aufbau {
        std::string titel;
        int breite, hoehe;
        std::string_view datei;
        QRect gitter;
        int kuerzel_breite;
        QString bezeichnung_titel;
        int bezeichnung_breite;
        QPoint ok;
    };

    namenslisten_editor(const Sitzung& sitzung, const aufbau& a, QWidget* parent);

    std::string bezeichnung(std::string_view kuerzel) const { return bezeichnung_von(zeilen(), kuerzel); }

private:
    std::string pfad() const { return s_.datei_im_programmpfad(std::string(datei_)); }

    const Sitzung& s_;
    std::string_view datei_;
    bool nicht_gespeichert_ = false; // the last OK could not write the rows
};

// "Fächer": the subject names of "faecherkrz.int".
class TForm8 : public namenslisten_editor {
public:
    explicit TForm8(const Sitzung& sitzung, QWidget* parent = nullptr);
    std::string fach_bezeichnung(std::string_view kuerzel) const { return bezeichnung(kuerzel); }
};

// "Raumbezeichnungen": the room names of "raumkrz.int".
class TForm9 : public namenslisten_editor {
public:
    explicit TForm9(const Sitzung& sitzung, QWidget* parent = nullptr);
    std::string raum_bezeichnung(std::string_view kuerzel) const { return bezeichnung(kuerzel); }
};

} // namespace editor
