/*
 * Builds and runs the card index window. Each field control is paired in bindungen_ with one
 * function that shows a field of the store's working copy karte and one that writes the control
 * back; anzeigen runs the first kind and sichern the second. Every button first stores the shown
 * card through sichern and aendern and does its own step only on success. The window also loads
 * the store at start-up, saves it to a file with a retry loop, and prints through the print choice
 * dialog.
 */
#include "cardindex/windows/card_window.h"

#include "cardindex/availability_grid.h"
#include "cardindex/birthday_calendar_print.h"
#include "cardindex/card_messages.h"
#include "cardindex/start_up.h"
#include "cardindex/teacher_feed.h"
#include "cardindex/windows/card_print_choice.h"
#include "ui/qt/fonts.h"
#include "cardindex/windows/name_list_window.h"
#include "model/save_failure.h"
#include "rtl/errors.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"
#include "ui/qt/image_widget.h"
#include "ui/qt/text.h"
#include "ui/printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <stdexcept>

namespace cardindex {

namespace {

// The height of every edit and combo box.
constexpr int feld_hoehe = 24;
// The button bar's top edge; knopf_groesse is both the side of a square speed button and the
// height of OK.
constexpr int knopf_oben = 504;
constexpr int knopf_groesse = 41;

// The control of that number; the numbers without a control are refused.
template <class Control, std::size_t N>
Control& nummeriert(const std::array<Control*, N>& controls, int nummer)
{
    // at throws for a number beyond the array; a slot never built holds nullptr, which the next
    // line turns into the same kind of exception.
    Control* control = controls.at(static_cast<std::size_t>(nummer));
    if (control == nullptr)
        throw std::out_of_range("no control of number " + std::to_string(nummer));
    return *control;
}

// The teacher check box reports the release of a mouse button over it (after
// the click has ticked it) and the focus leaving it for another control.
class LehrerKontrollkaestchen : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    std::function<void()> on_mouse_up;
    std::function<void()> on_exit;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The base class updates the tick first, so on_mouse_up already sees the new state.
        QCheckBox::mouseReleaseEvent(event);
        if (on_mouse_up)
            ui::qt::Application::instance().guard(on_mouse_up);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QCheckBox::focusOutEvent(event);
        // Leaving the whole window is not leaving the control.
        if (on_exit && event->reason() != Qt::ActiveWindowFocusReason)
            ui::qt::Application::instance().guard(on_exit);
    }
};

// A screen font as the printer's canvas takes it: its face and its size in
// points at 96 pixels per inch (13 pixels are 10 points, 11 pixels 8).
ui::Font druckschrift(const QFont& schrift)
{
    ui::Font font;
    const QStringList familien = schrift.families();
    // The face comes from the first entry of families(), or from family() when that list is empty.
    font.name = (familien.isEmpty() ? schrift.family() : familien.front()).toStdString();
    // Pixels become points as px·72/96, rounded: 13 gives (936+48)/96 = 10 and 11 gives
    // (792+48)/96 = 8. A font set in points has a pixelSize of -1 and keeps its pointSize.
    font.size = schrift.pixelSize() > 0 ? (schrift.pixelSize() * 72 + 48) / 96 : schrift.pointSize();
    font.bold = schrift.bold();
    // Printed text is black whatever the screen colour is.
    font.color = ui::colors::black;
    return font;
}

QFrame* rahmen(QWidget* parent, int links, int oben, int breite, int hoehe, QFrame::Shadow schatten)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(schatten);
    ui::qt::place(frame, links, oben, breite, hoehe);
    return frame;
}

} // namespace

Tfrm_lehrerkartei::Tfrm_lehrerkartei(lehrertyp& kartei, const model::optionen_t& optionen, QWidget* parent)
    : ui::qt::Form("Adress- und Lehrerkartei", 724, 557, parent), kartei_(kartei), optionen_(optionen)
{
    setFont(ui::qt::form_font());
    set_fixed_frame(true);

    baue_kartenfelder();
    baue_lehrerfelder();
    baue_knopfleiste();
    baue_druckschriften();
    // This comes last because it reads edits_, combo_boxes_, CheckBox1 and BitBtn1, which the
    // calls above create.
    setze_tabulatorfolge();
}

Tfrm_lehrerkartei::~Tfrm_lehrerkartei() = default;

// --- building the window ---------------------------------------------------

QLabel* Tfrm_lehrerkartei::beschriftung(const char* text, int links, int oben, bool fett)
{
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setFont(ui::qt::form_font(fett));
    label->move(links, oben);
    // The label takes the width of its text, which rahmen_beschriftung then caps.
    label->adjustSize();
    return label;
}

// A label on the upper edge of a frame covers the frame's line behind it and
// ends with the frame.
void Tfrm_lehrerkartei::rahmen_beschriftung(const char* text, int links, int oben, int rahmen_rechts)
{
    QLabel* label = beschriftung(text, links, oben, false);
    // The filled background hides the frame line under the text.
    label->setAutoFillBackground(true);
    // Example: a label at 258 on a frame that ends at 417 keeps at most 159 pixels.
    label->resize(std::min(label->width(), rahmen_rechts - links), label->height());
}

template <std::size_t N>
void Tfrm_lehrerkartei::text_feld(int nummer, const char* text, int label_links, int label_oben, bool fett,
                                  int links, int oben, int breite, rtl::ShortString<N> karteikarte::*feld)
{
    beschriftung(text, label_links, label_oben, fett);
    auto* edit = new ui::qt::Edit(this);
    // The numbers do not follow screen order: edits 1 to 27 are each used once, and no field uses
    // 0.
    edit->setObjectName(QStringLiteral("Edit%1").arg(nummer));
    ui::qt::place(edit, links, oben, breite, feld_hoehe);
    // at throws if the number lies beyond edits_.
    edits_.at(static_cast<std::size_t>(nummer)) = edit;
    // The pair captures the control and the member pointer: zeigen turns the field's bytes into
    // the control's text, and sichern assigns the control's ANSI text back to the field.
    bindungen_.push_back({[edit, feld](const karteikarte& karte) { edit->set_ansi_text((karte.*feld).text()); },
                          [edit, feld](karteikarte& karte) { (karte.*feld).assign(edit->ansi_text()); }});
}

template <std::size_t N>
void Tfrm_lehrerkartei::auswahl_feld(int nummer, const char* text, int label_links, int label_oben, bool fett,
                                     int links, int oben, int breite, const std::vector<const char*>& eintraege,
                                     rtl::ShortString<N> karteikarte::*feld)
{
    beschriftung(text, label_links, label_oben, fett);
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("ComboBox%1").arg(nummer));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert); // any text may be typed, the list stays as it is
    for (const char* eintrag : eintraege)
        combo->addItem(QString::fromUtf8(eintrag));
    ui::qt::place(combo, links, oben, breite, feld_hoehe);
    combo_boxes_.at(static_cast<std::size_t>(nummer)) = combo;
    // On an editable box, setCurrentText sets the edit text even when the card's value matches
    // none of the entries, so such a value survives showing and storing.
    bindungen_.push_back(
        {[combo, feld](const karteikarte& karte) { combo->setCurrentText(ui::qt::from_ansi((karte.*feld).text())); },
         [combo, feld](karteikarte& karte) { (karte.*feld).assign(ui::qt::to_ansi(combo->currentText())); }});
}

void Tfrm_lehrerkartei::baue_kartenfelder()
{
    text_feld(17, "Anrede:", 16, 16, false, 16, 32, 113, &karteikarte::anrede);
    text_feld(16, "Titel", 136, 16, false, 136, 32, 257, &karteikarte::titel);
    text_feld(18, "Geburtsdatum", 408, 16, false, 408, 32, 137, &karteikarte::geburtsdatum);
    // Combo boxes have their own numbering, so combo 2 and edit 2 (Funktion) are different
    // controls.
    auswahl_feld(2, "Geschlecht", 552, 16, true, 552, 32, 161, {"männlich", "weiblich"}, &karteikarte::geschlecht);
    text_feld(9, "Vorname", 16, 56, true, 16, 72, 377, &karteikarte::vorname);
    text_feld(13, "Telefon:", 408, 56, false, 408, 72, 305, &karteikarte::telefon);
    text_feld(1, "Nachname:", 16, 96, true, 16, 112, 377, &karteikarte::nachname);
    text_feld(14, "Mobil:", 408, 96, false, 408, 112, 305, &karteikarte::mobil);
    text_feld(10, "Straße", 16, 136, false, 16, 152, 377, &karteikarte::strasse);
    text_feld(15, "Fax:", 408, 136, false, 408, 152, 305, &karteikarte::fax);
    text_feld(11, "PLZ", 16, 176, false, 16, 192, 65, &karteikarte::plz);
    text_feld(12, "Ort", 88, 176, false, 88, 192, 305, &karteikarte::ort);
    text_feld(19, "eMail:", 408, 176, false, 408, 192, 305, &karteikarte::email);
    text_feld(8, "Bemerk.:", 16, 228, false, 72, 224, 641, &karteikarte::bemerkungen);
    text_feld(2, "Funktion:", 16, 260, false, 72, 256, 545, &karteikarte::funktion);

    auto* check_box = new LehrerKontrollkaestchen(QStringLiteral("Lehrer"), this);
    check_box->setObjectName(QStringLiteral("CheckBox1"));
    check_box->setFont(ui::qt::form_font(true));
    ui::qt::place(check_box, 632, 256, 81, 17);
    // Both events only show or hide the teacher band; the card's mark changes only in sichern.
    check_box->on_mouse_up = [this] { CheckBox1MouseUp(); };
    check_box->on_exit = [this] { CheckBox1Exit(); };
    CheckBox1 = check_box;
}

// The band that only a teacher's card shows; Panel1 covers it otherwise.
void Tfrm_lehrerkartei::baue_lehrerfelder()
{
    // The frames first, so that they lie behind their fields.
    rahmen(this, 256, 296, 161, 185, QFrame::Plain)->setObjectName(QStringLiteral("Bevel2"));
    rahmen(this, 424, 296, 289, 185, QFrame::Raised)->setObjectName(QStringLiteral("Bevel1"));
    // Each label ends at its frame's right edge, 256 + 161 and 424 + 289.
    rahmen_beschriftung("für Velmora", 258, 288, 256 + 161);
    rahmen_beschriftung("Sonstige Angaben (Statistik-Kürzel verwenden)", 426, 288, 424 + 289);

    text_feld(21, "Klassenlehrer der:", 16, 300, false, 128, 296, 43, &karteikarte::klassenlehrer_1);
    text_feld(22, "und", 174, 300, false, 200, 296, 49, &karteikarte::klassenlehrer_2);
    text_feld(4, "Pflichtstunden-Soll:", 16, 344, false, 200, 336, 49, &karteikarte::pflichtstunden);
    text_feld(5, "Unterrichtsstunden:", 16, 380, false, 200, 376, 49, &karteikarte::unterrichtsstunden);
    text_feld(3, "Fächer:", 16, 420, false, 72, 416, 177, &karteikarte::faecher);
    text_feld(7, "Kürzel (2 Buchstaben):", 16, 460, true, 200, 456, 49, &karteikarte::kuerzel2);

    beschriftung("gesperrte Stunden:", 264, 304, false);
    Image1 = new ui::qt::ImageWidget(raster_breite, raster_hoehe, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(266, 324);
    // Any mouse button toggles; only the position is passed on.
    Image1->on_mouse_down = [this](Qt::MouseButton, int x, int y) { Image1MouseDown(x, y); };

    text_feld(6, "Kürzel (4 Buchst.):", 432, 313, true, 432, 328, 121, &karteikarte::kuerzel4);
    // Typing stops at 4 characters, although the field has room for 6.
    edits_[6]->set_max_typed_length(4);
    text_feld(25, "Schulleitung:", 576, 312, false, 576, 328, 121, &karteikarte::schulleitung);
    text_feld(26, "Rechtsverhältnis:", 432, 352, false, 431, 368, 122, &karteikarte::rechtsverhaeltnis);
    text_feld(27, "Staatsangehörigkeit:", 576, 352, false, 576, 368, 121, &karteikarte::staatsangehoerigkeit);
    text_feld(24, "Beschäftigungsart:", 432, 392, false, 432, 408, 121, &karteikarte::beschaeftigungsart);
    text_feld(20, "Nr. der Stammschule", 576, 392, false, 576, 408, 121, &karteikarte::stammschule);
    text_feld(23, "Einsatzstatus:", 432, 432, false, 432, 448, 121, &karteikarte::einsatzstatus);
    auswahl_feld(1, "Statistik-relevant?", 576, 432, true, 576, 448, 121, {"ja", "nein"},
                 &karteikarte::statistik_relevant);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    ui::qt::place(Panel1, 0, 288, 713, 201);
    // Panel1 is created after every teacher-band control, raised, and given a filled background,
    // so it hides them all: at 0,288 and 713 by 201 it covers y 288 to 489, which takes in the
    // frames, labels and fields.
    Panel1->raise();
}

ui::qt::SpeedButton* Tfrm_lehrerkartei::speed_knopf(int nummer, int links)
{
    auto* knopf = new ui::qt::SpeedButton(this);
    knopf->setObjectName(QStringLiteral("SpeedButton%1").arg(nummer));
    knopf->setIconSize(QSize(24, 24));
    ui::qt::place(knopf, links, knopf_oben, knopf_groesse, knopf_groesse);
    speed_buttons_.at(static_cast<std::size_t>(nummer)) = knopf;
    return knopf;
}

void Tfrm_lehrerkartei::baue_knopfleiste()
{
    // Icon buttons show their name only as a tool tip and an accessible name.
    const auto bild_knopf = [this](int nummer, int links, const char* name, const QIcon& bild) {
        auto* knopf = speed_knopf(nummer, links);
        knopf->setIcon(bild);
        knopf->setToolTip(QString::fromUtf8(name));
        knopf->setAccessibleName(QString::fromUtf8(name));
        return knopf;
    };
    QStyle* stil = style();

    // Previous and next carry text arrows, with the name-list button between them at 56.
    speed_knopf(1, 16)->setText(QStringLiteral("<"));
    bild_knopf(2, 56, "Namensliste", stil->standardIcon(QStyle::SP_FileDialogListView));
    speed_knopf(3, 96)->setText(QStringLiteral(">"));
    bild_knopf(4, 176, "Neue Karte", stil->standardIcon(QStyle::SP_FileIcon));
    bild_knopf(5, 216, "Karte löschen", stil->standardIcon(QStyle::SP_TrashIcon));
    // The styles carry no printer; the desktop theme's one where there is a theme.
    bild_knopf(6, 312, "Drucken",
               QIcon::fromTheme(QStringLiteral("document-print"), stil->standardIcon(QStyle::SP_FileDialogContentsView)));

    speed_buttons_[1]->on_click = [this] { SpeedButton1Click(); };
    speed_buttons_[2]->on_click = [this] { SpeedButton2Click(); };
    speed_buttons_[3]->on_click = [this] { SpeedButton3Click(); };
    speed_buttons_[4]->on_click = [this] { SpeedButton4Click(); };
    speed_buttons_[5]->on_click = [this] { SpeedButton5Click(); };
    speed_buttons_[6]->on_click = [this] { SpeedButton6Click(); };

    BitBtn1 = new QPushButton(stil->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false); // Return in a field does not close the window
    ui::qt::place(BitBtn1, 424, knopf_oben, 281, knopf_groesse);
    connect(BitBtn1, &QPushButton::clicked, this, ui::qt::Application::instance().handler([this] { BitBtn1Click(); }));
}

// Two hidden labels carry the fonts of the prints.
void Tfrm_lehrerkartei::baue_druckschriften()
{
    Label20_ = new QLabel(QStringLiteral("Schrift normal"), this);
    Label20_->setObjectName(QStringLiteral("Label20"));
    Label20_->setFont(ui::qt::form_font());
    // The label is hidden and never shows; druckschriften reads only its font.
    Label20_->hide();

    QFont klein = ui::qt::form_font();
    // 11 pixels, which druckschrift turns into 8 points for the captions.
    klein.setPixelSize(11);
    Label35_ = new QLabel(QStringLiteral("Schrift klein"), this);
    Label35_->setObjectName(QStringLiteral("Label35"));
    Label35_->setFont(klein);
    Label35_->hide();
}

void Tfrm_lehrerkartei::setze_tabulatorfolge()
{
    const std::vector<QWidget*> folge = {
        edits_[1],  edits_[2],  edits_[3],  edits_[4],  edits_[5],  edits_[6],       edits_[7],       edits_[8],
        BitBtn1,   edits_[9],  edits_[10], edits_[11], edits_[12], edits_[13],      edits_[14],      edits_[15],
        edits_[16], edits_[17], edits_[18], edits_[19], edits_[20], edits_[21],      edits_[22],      edits_[23],
        edits_[25], edits_[26], edits_[27], combo_boxes_[1], combo_boxes_[2], CheckBox1, edits_[24]};
    // Each widget is chained after the one before it, so Tab follows the list: OK comes after edit
    // 8 and before edit 9, and CheckBox1 and edit 24 end the chain.
    for (std::size_t i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
    // The window opens with the cursor in edit 1, the surname.
    edits_[1]->setFocus();
}

// --- copying between the card and the controls -----------------------------

void Tfrm_lehrerkartei::anzeigen()
{
    for (const auto& bindung : bindungen_)
        bindung.zeigen(kartei_.karte);
    // The box is ticked only when the mark is exactly 1; sichern writes back 1 or 0.
    CheckBox1->setChecked(kartei_.karte.ist_lehrer == 1);
    // This runs after the tick is set, so the band's visibility matches the shown card.
    zeige_lehrerfelder();
    zeichne_raster();
}

void Tfrm_lehrerkartei::sichern()
{
    for (const auto& bindung : bindungen_)
        bindung.sichern(kartei_.karte);
    // gesperrt is not among the bindings; grid clicks write it directly.
    kartei_.karte.ist_lehrer = CheckBox1->isChecked() ? 1 : 0;
}

void Tfrm_lehrerkartei::zeige_lehrerfelder() { Panel1->setVisible(!CheckBox1->isChecked()); }

void Tfrm_lehrerkartei::zeichne_raster()
{
    ui::qt::ImageWidget::Drawing zeichnung(*Image1);
    // The whole grid is redrawn from the working copy's blocked periods and the options.
    zeichne_verfuegbarkeit(zeichnung.canvas(), kartei_.karte, optionen_.Stunden081);
}

// --- start-up and the editor's calls ---------------------------------------

void Tfrm_lehrerkartei::set_namensliste(TForm3& namensliste) { namensliste_ = &namensliste; }
void Tfrm_lehrerkartei::set_drucker(ui::Printer& drucker) { drucker_ = &drucker; }
void Tfrm_lehrerkartei::set_druckauswahl(Tfrm_lehrerkartei_druck& druckauswahl) { druckauswahl_ = &druckauswahl; }

void Tfrm_lehrerkartei::FormCreate(const std::string& programm_pfad)
{
    // Load errors reach the caller; only records a full store refused are reported, and no card is
    // made current.
    const int abgewiesen = lade_kartei_beim_start(kartei_, programm_pfad);
    if (abgewiesen > 0)
        ui::qt::prompter().inform(nicht_geladen_meldung(abgewiesen));
}

void Tfrm_lehrerkartei::alle_lehrer(model::lehrertabelle_t& tabelle) { cardindex::alle_lehrer(kartei_, tabelle); }

bool Tfrm_lehrerkartei::speichere_kartei(const std::string& name, bool nach_dem_zeigen)
{
    // The loop ends only with a successful write (true), a rethrow, or a confirmed discard
    // (false).
    for (;;) {
        // The card is taken again on every pass, because the window shown after a failure may have
        // been edited.
        sichern();
        // A refusal is only reported: the stored cards stay unchanged and are still written.
        if (!kartei_.aendern())
            ui::qt::prompter().inform(kartei_voll_meldung());
        try {
            kartei_.speichern(name);
            return true;
        } catch (const rtl::InOutError& fehler) {
            // The same error again, now carrying the file name.
            const rtl::FileCreateError mit_dateiname(name, fehler.what());
            // With nach_dem_zeigen false, the caller handles the failure; otherwise the user sees
            // the error and the window opens again.
            if (!nach_dem_zeigen)
                throw mit_dateiname;
            ui::qt::prompter().show_error(mit_dateiname.what());
        }
        // OK tries again; so does No to the question when the frame closed it.
        if (show_modal() != ui::ModalResult::ok && ui::qt::prompter().confirm(model::aenderungen_verwerfen_frage))
            return false;
    }
}

// --- handlers ----------------------------------------------------------------

// The first two steps of every button. A full store that refuses the card is
// told to the user, and the window shows the current card again.
bool Tfrm_lehrerkartei::gezeigte_karte_speichern()
{
    sichern();
    if (kartei_.aendern())
        return true;
    melde_volle_kartei();
    return false;
}

void Tfrm_lehrerkartei::melde_volle_kartei()
{
    ui::qt::prompter().inform(kartei_voll_meldung());
    // After a refusal, karte holds the stored current card again, or the unchanged edits when
    // there is no current card, and this shows it.
    anzeigen();
}

template <class Schritte>
void Tfrm_lehrerkartei::nach_speichern(Schritte weiter)
{
    // The step runs only after the shown card was stored; focus returns to edit 1 either way.
    if (gezeigte_karte_speichern())
        weiter();
    fokus();
}

void Tfrm_lehrerkartei::fokus() { edits_[1]->setFocus(); }

void Tfrm_lehrerkartei::SpeedButton1Click()
{
    nach_speichern([this] {
        // At card 1 voriger stays put; with no current card it does nothing.
        kartei_.voriger();
        anzeigen();
    });
}

void Tfrm_lehrerkartei::SpeedButton3Click()
{
    nach_speichern([this] {
        // At the last card naechster stays put.
        kartei_.naechster();
        anzeigen();
    });
}

void Tfrm_lehrerkartei::SpeedButton4Click()
{
    // The empty card has the empty surname and so becomes card 1.
    nach_speichern([this] {
        // leeren empties only the working copy; einfuegen then stores it as a new card and makes
        // it current.
        kartei_.leeren();
        if (kartei_.einfuegen())
            anzeigen();
        else
            melde_volle_kartei();
    });
}

void Tfrm_lehrerkartei::SpeedButton5Click()
{
    // The shown card is stored before the question, whatever the answer.
    nach_speichern([this] {
        if (ui::qt::prompter().confirm("Eintrag wirklich löschen ?")) {
            // The card that followed the deleted one becomes current, or the new last card when
            // the last one was deleted.
            kartei_.loeschen();
            // Without a card left the fields are empty: left untouched they
            // store nothing, typed into they become the first card.
            if (kartei_.anzahl() == 0)
                kartei_.leeren();
            anzeigen();
        }
    });
}

void Tfrm_lehrerkartei::SpeedButton2Click()
{
    nach_speichern([this] { zeige_namensliste(); });
}

void Tfrm_lehrerkartei::zeige_namensliste()
{
    if (namensliste_ == nullptr)
        return;
    // Reading the stored cards leaves the current card and its working copy as they are.
    std::vector<std::string> namen;
    // The names are in card order, so list index i is card i + 1.
    for (int nummer = 1; nummer <= kartei_.anzahl(); ++nummer)
        namen.push_back(kartei_.gespeicherte_karte(nummer).nachname.str());
    namensliste_->setze_namen(namen);
    namensliste_->show_modal();
    const int eintrag = namensliste_->ausgewaehlter_eintrag();
    // A negative index, or one past the cards, means nothing was picked, and the shown card stays.
    if (eintrag >= 0 && eintrag < kartei_.anzahl()) {
        kartei_.gehe_zu(static_cast<std::uint16_t>(eintrag + 1));
        anzeigen();
    }
}

void Tfrm_lehrerkartei::SpeedButton6Click()
{
    // Without a print choice dialog set, the button does nothing.
    if (druckauswahl_ == nullptr)
        return;
    switch (druckauswahl_->show_modal()) {
    case ui::ModalResult::yes:
        // The full list and the teacher list differ only in adressliste_art.
        drucke_gespeichert([this] { drucke_adressliste(drucker(), druckschriften(), kartei_, adressliste_art::alle); });
        break;
    case ui::ModalResult::no:
        drucke_gespeichert(
            [this] { drucke_adressliste(drucker(), druckschriften(), kartei_, adressliste_art::lehrer); });
        break;
    case ui::ModalResult::retry:
        drucke_gespeichert([this] { drucke_geburtstagskalender(drucker(), druckschriften(), kartei_); });
        break;
    case ui::ModalResult::ignore:
        // The card as last shown or stored: what was typed since is neither
        // printed nor stored.
        drucke_karte(drucker(), druckschriften(), kartei_.karte);
        break;
    default:
        break; // "Abbrechen" or the window closed otherwise
    }
}

// The lists print the stored cards, so the shown card is stored first (it may
// move to its sorted place) and shown again afterwards. The prints only read
// the store: the stored card stays current, also when the printer fails.
template <class Druck>
void Tfrm_lehrerkartei::drucke_gespeichert(Druck druck)
{
    if (!gezeigte_karte_speichern())
        return;
    druck();
    anzeigen();
}

ui::Printer& Tfrm_lehrerkartei::drucker() const
{
    return ui::available_printer(drucker_);
}

kartei_druckschriften Tfrm_lehrerkartei::druckschriften() const
{
    // The title font is the window's own font made bold; values and captions take the hidden
    // labels' fonts.
    ui::Font titel = druckschrift(font());
    titel.bold = true;
    return {druckschrift(Label20_->font()), druckschrift(Label35_->font()), titel};
}

void Tfrm_lehrerkartei::BitBtn1Click()
{
    // OK closes the window only when the shown card was stored; after a refusal the window stays
    // open.
    if (gezeigte_karte_speichern())
        close_with(ui::ModalResult::ok);
}

// x and y are the click position in Image1; the grid is redrawn only when schalte_verfuegbarkeit
// reports a change.
void Tfrm_lehrerkartei::Image1MouseDown(int x, int y)
{
    // The blocked periods go into the working copy at once, not through sichern.
    if (schalte_verfuegbarkeit(kartei_.karte, x, y))
        zeichne_raster();
}

// Leaving the box, for example by Tab after ticking it with the keyboard, also shows or hides the
// band.
void Tfrm_lehrerkartei::CheckBox1Exit() { zeige_lehrerfelder(); }

void Tfrm_lehrerkartei::CheckBox1MouseUp() { zeige_lehrerfelder(); }

// --- controls for tests and the print window --------------------------------

ui::qt::Edit& Tfrm_lehrerkartei::edit(int nummer) { return nummeriert(edits_, nummer); }
// Each accessor throws std::out_of_range for a number that has no control.
QComboBox& Tfrm_lehrerkartei::combo_box(int nummer) { return nummeriert(combo_boxes_, nummer); }
ui::qt::SpeedButton& Tfrm_lehrerkartei::speed_button(int nummer) { return nummeriert(speed_buttons_, nummer); }

} // namespace cardindex
