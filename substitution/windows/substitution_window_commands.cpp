// The handlers of the substitution window: they copy between the controls
// and the substitution logic.
#include "substitution/windows/substitution_window.h"

#include "substitution/proposals.h"
#include "substitution/substitution_file.h"
#include "substitution/substitution_grid.h"
#include "substitution/substitution_print.h"
#include "substitution/teacher_choice.h"
#include "ui/qt/application.h"
#include "ui/qt/image_widget.h"
#include "ui/qt/text.h"

#include <QLabel>
#include <QListWidget>

namespace substitution {

namespace {

// Row height of every proposal item, in keeping with the lists' uniform item sizes.
constexpr int eintragshoehe = 16;

// Clears the list first, so each fill replaces the old proposals. Items are added in the given
// order, converted from Windows-1252. Their width is the viewport's width at the time of filling.
void fuelle(QListWidget& liste, const std::vector<std::string>& eintraege)
{
    liste.clear();
    for (const auto& text : eintraege) {
        auto* item = new QListWidgetItem(ui::qt::from_ansi(text), &liste);
        item->setSizeHint(QSize(liste.viewport()->width(), eintragshoehe));
    }
}

// Label texts are Windows-1252 and are converted before they are shown.
void zeige(QLabel& label, std::string_view ansi) { label.setText(ui::qt::from_ansi(ansi)); }

} // namespace

// FormActivate runs first, so the grid and the lists reflect the timetable as it stands at this
// opening.
ui::ModalResult TForm5::oeffnen()
{
    FormActivate();
    return show_modal();
}

// Only the absent teacher is reset. The table and the selection keep their zero-initialised
// values.
void TForm5::FormCreate() { fehlender_lehrer_.clear(); }

// With no teacher chosen, nothing is rebuilt. Otherwise the table is cleared and rebuilt from the
// current plan.
void TForm5::FormActivate()
{
    if (fehlender_lehrer_.empty())
        return;
    leere_vertretung(vertretung_);
    vertretungsplan(fehlender_lehrer_);
    // The selection survives the opening. Its proposals are refilled using the class from the
    // rebuilt table, which is empty if that slot no longer holds a lesson.
    if (wahl_tag_ != 0 && wahl_stunde_ != 0)
        vorschlaege(wahl_tag_, wahl_stunde_, vertretung_.eintrag(wahl_tag_, wahl_stunde_).klasse.text());
}

// The Drawing object gives the canvas for the redraw. The uncut texts and the selection are passed
// so the grid shows full names and the selection marks.
void TForm5::vertretungsplan(const std::string& lehrer)
{
    const wochentexte texte = baue_vertretung(vertretung_, s_.plan, lehrer);
    ui::qt::ImageWidget::Drawing zeichnung(*Image1);
    zeichne_vertretungsraster(zeichnung.canvas(), {vertretung_, texte, s_.plan, s_.lehrertabelle, s_.optionen,
                                                   schrift(), wahl_tag_, wahl_stunde_});
}

// The qualification is needed: inside the class, the plain name vorschlaege would find this member
// function instead of the free one.
void TForm5::vorschlaege(int tag, int stunde, std::string_view klasse)
{
    const vorschlagslisten listen =
        substitution::vorschlaege(s_.plan, s_.lehrertabelle, fehlender_lehrer_, tag, stunde, klasse);
    fuelle(*ListBox1, listen.optimal);
    fuelle(*ListBox2, listen.ohne_freistunden);
    fuelle(*ListBox3, listen.freie_lehrer);
    fuelle(*ListBox4, listen.alle_lehrer);
}

// The mouse button is ignored. A press outside the slots, or on a slot without a lesson, changes
// nothing.
void TForm5::Image1MouseDown(Qt::MouseButton, int x, int y)
{
    const std::optional<rasterfeld> feld = feld_unter_maus(vertretung_, x, y);
    if (!feld)
        return;
    {
        ui::qt::ImageWidget::Drawing zeichnung(*Image1);
        // Any earlier marks are painted over in white before the new ones are drawn in red. For
        // example, choosing (2, 3) after (1, 1) erases the marks of (1, 1).
        if (wahl_tag_ != 0 && wahl_stunde_ != 0)
            zeichne_wahlmarken(zeichnung.canvas(), {wahl_tag_, wahl_stunde_}, ui::colors::white);
        wahl_tag_ = feld->tag;
        wahl_stunde_ = feld->stunde;
        zeichne_wahlmarken(zeichnung.canvas(), *feld, ui::colors::red);
    }
    // The labels show the table's two-character texts, not the uncut grid texts.
    const vertretungstyp& eintrag = vertretung_.eintrag(wahl_tag_, wahl_stunde_);
    zeige(*Label2, eintrag.klasse.text());
    zeige(*Label3, eintrag.fach.text());
    zeige(*Label4, eintrag.raum.text());
    zeige(*Label5, eintrag.vertreter.text());
    vorschlaege(wahl_tag_, wahl_stunde_, eintrag.klasse.text());
}

// Without a selection, the cover cannot change.
void TForm5::waehle_vertreter(std::string_view wert)
{
    if (wahl_tag_ == 0 || wahl_stunde_ == 0)
        return;
    // The cover holds two characters: a list entry's "*" or "-" falls away.
    vertretungstyp& eintrag = vertretung_.eintrag(wahl_tag_, wahl_stunde_);
    eintrag.vertreter.assign(wert);
    zeige(*Label5, eintrag.vertreter.text());
    // The whole grid is redrawn so that the slot shows its new cover.
    vertretungsplan(fehlender_lehrer_);
}

// liste is a zero-based index into vorschlagsboxen. With nothing selected the cover stays as it
// is. The item text is converted back to Windows-1252.
void TForm5::waehle_aus_liste(int liste)
{
    const QList<QListWidgetItem*> gewaehlt = vorschlagsboxen()[static_cast<std::size_t>(liste)]->selectedItems();
    if (!gewaehlt.isEmpty())
        waehle_vertreter(ui::qt::to_ansi(gewaehlt.front()->text()));
}

void TForm5::ListBox1Click() { waehle_aus_liste(0); }
void TForm5::ListBox2DblClick() { waehle_aus_liste(1); }
void TForm5::ListBox3DblClick() { waehle_aus_liste(2); }
void TForm5::ListBox4DblClick() { waehle_aus_liste(3); }
// An empty cover means none has been chosen yet.
void TForm5::SpeedButton1Click() { waehle_vertreter(""); }
void TForm5::BitBtn1Click() { waehle_vertreter(aufgeteilt); }
void TForm5::BitBtn2Click() { waehle_vertreter(entfaellt); }

void TForm5::zeige_titel()
{
    setWindowTitle(QStringLiteral(u"Vertretungsplan für ") + ui::qt::from_ansi(fehlender_lehrer_));
}

// Without a teacher choice set, nothing happens. Its items are rebuilt from the current plan each
// time, and Abort leaves the window unchanged.
void TForm5::Neu1Click()
{
    if (!lehrerwahl_)
        return;
    lehrerwahl_->setze_lehrer(lehrer_zur_wahl(s_.plan));
    if (lehrerwahl_->show_modal() != ui::ModalResult::ok)
        return;
    // On OK the table is cleared. If no code was selected, the previous absent teacher stays and
    // is rebuilt.
    leere_vertretung(vertretung_);
    if (const std::optional<std::string> code = lehrerwahl_->gewaehlter_lehrer())
        fehlender_lehrer_ = *code;
    vertretungsplan(fehlender_lehrer_);
    zeige_titel();
}

// Cancelling the dialog leaves the table and the teacher unchanged.
void TForm5::oeffnen2Click()
{
    const std::optional<std::string> name = ui::qt::prompter().open_file_name(OpenDialog1);
    if (!name)
        return;
    // The teacher code returned by lade_vertretung becomes the absent teacher. The title and grid
    // follow it.
    fehlender_lehrer_ = lade_vertretung(*name, vertretung_);
    zeige_titel();
    vertretungsplan(fehlender_lehrer_);
}

// Saves the table with the absent teacher's code. Cancelling saves nothing.
void TForm5::speichern1Click()
{
    const std::optional<std::string> name = ui::qt::prompter().save_file_name(SaveDialog1);
    if (name)
        speichere_vertretung(*name, vertretung_, fehlender_lehrer_);
}

// The date comes from uhr_ at the moment of printing, and the font comes from the hidden Label1.
void TForm5::drucken1Click()
{
    drucke_vertretung(ui::available_printer(drucker_), {vertretung_, fehlender_lehrer_, s_.plan, s_.lehrertabelle, s_.optionen, schrift(),
                                  uhr_()});
}

// Closing the modal window ends show_modal in oeffnen.
void TForm5::Ende1Click() { close(); }

} // namespace substitution
