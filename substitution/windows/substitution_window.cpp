/*
 * Builds the substitution window's widgets in code and routes their events to the TForm5 handlers.
 * aufbauen sets the font and position, creates the menu bar, then the controls, and runs
 * FormCreate last. Presses on the grid image go to Image1MouseDown. Double clicks in the four
 * proposal lists arrive through eventFilter, which maps each list to its handler. Menu actions and
 * the two push buttons run through the application's handler wrapper. schrift takes the font for
 * the grid and the print from the hidden Label1.
 */
#include "substitution/windows/substitution_window.h"

#include "substitution/substitution_grid.h"
#include "ui/qt/fonts.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"
#include "ui/qt/image_widget.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace substitution {

// Both file dialogs offer only .vtp substitution files.
const ui::FileDialogSetup TForm5::OpenDialog1{"Vertretungsplan|*.vtp", ""};
const ui::FileDialogSetup TForm5::SaveDialog1{"Vertretungsplan|*.vtp", ""};

namespace {

constexpr int listen_oben = 72;
// Left edges of the four columns, 64 apart. Heading i, value label i and proposal list i all use
// entry i, so they line up.
constexpr std::array<int, 4> spalten_links = {296, 360, 424, 488};

// adjustSize sizes the label to its text, so the caller fixes only its position.
QLabel* beschriftung(QWidget* client, const char* text, int left, int top)
{
    auto* label = new QLabel(QString::fromUtf8(text), client);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Word wrap inside a fixed box lets a heading such as "o. Frei- stunden" break onto a second line.
void umbrochen(QWidget* client, const char* text, int left, int top, int width, int height)
{
    auto* label = new QLabel(QString::fromUtf8(text), client);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::qt::place(label, left, top, width, height);
}

} // namespace

TForm5::TForm5(model::Sitzung& sitzung, QWidget* parent)
    : ui::qt::Form("Vertretungsplan", 568, 312, parent), s_(sitzung)
{
    aufbauen();
}

TForm5::~TForm5() = default;

// FormCreate runs last, after the menu and controls exist.
void TForm5::aufbauen()
{
    setFont(ui::qt::form_font());
    move(129, 188);
    baue_menue();
    baue_steuerelemente();
    FormCreate();
}

// The menu bar is placed as the layout's menu bar. baue_steuerelemente later adds its client
// widget through layout(), so this method must run first.
void TForm5::baue_menue()
{
    auto* menue = new QMenuBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menue);

    auto& app = ui::qt::Application::instance();
    QMenu* Datei2 = menue->addMenu(QStringLiteral("Datei"));
    // Each action calls its member handler through app.handler. The action is returned so the
    // caller can keep it in its member field.
    const auto eintrag = [&](const QString& text, void (TForm5::*handler)()) {
        QAction* action = Datei2->addAction(text);
        connect(action, &QAction::triggered, this, app.handler([this, handler] { (this->*handler)(); }));
        return action;
    };
    Neu1 = eintrag(QStringLiteral("Neu"), &TForm5::Neu1Click);
    oeffnen2 = eintrag(QStringLiteral(u"öffnen..."), &TForm5::oeffnen2Click);
    speichern1 = eintrag(QStringLiteral("speichern..."), &TForm5::speichern1Click);
    drucken1 = eintrag(QStringLiteral("drucken"), &TForm5::drucken1Click);
    Datei2->addSeparator();
    Ende1 = eintrag(QStringLiteral("Ende"), &TForm5::Ende1Click);
}

void TForm5::baue_steuerelemente()
{
    auto* client = new QWidget(this);
    layout()->addWidget(client);
    auto& app = ui::qt::Application::instance();

    // The image has the grid's 281×200 size. A press is forwarded in image coordinates, which
    // feld_unter_maus maps to a slot.
    Image1 = new ui::qt::ImageWidget(raster_breite, raster_hoehe, client);
    Image1->setAccessibleName(QStringLiteral("Vertretungsraster"));
    Image1->move(8, 8);
    Image1->on_mouse_down = [this](Qt::MouseButton button, int x, int y) { Image1MouseDown(button, x, y); };

    // Label1 is never shown. Only its font is read, by schrift, which takes the family and bold
    // flag but not this pixel size.
    Label1 = new QLabel(client);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    Label1->setFont(arial);
    Label1->hide();

    // Each heading sits at y 0 with its value label at y 16 below it. The value labels are kept in
    // column order, so Label2 shows the class and Label5 the cover.
    const std::array<const char*, 4> ueberschriften = {"Klasse:", "Fach:", "Raum:", "Lehrer:"};
    std::array<QLabel*, 4> werte{};
    for (std::size_t i = 0; i < ueberschriften.size(); ++i) {
        beschriftung(client, ueberschriften[i], spalten_links[i], 0);
        werte[i] = new QLabel(client);
        ui::qt::place(werte[i], spalten_links[i], 16, 60, 16);
    }
    Label2 = werte[0];
    Label3 = werte[1];
    Label4 = werte[2];
    Label5 = werte[3];

    // An empty frame with a sunken line along its top edge separates the value labels from the
    // list headings.
    auto* Bevel1 = new QFrame(client);
    ui::qt::place(Bevel1, 296, 32, 249, 17);
    auto* oberkante = new QFrame(Bevel1);
    oberkante->setFrameShape(QFrame::HLine);
    oberkante->setFrameShadow(QFrame::Sunken);
    ui::qt::place(oberkante, 0, 0, 249, 2);

    beschriftung(client, "optimal", 296, 56);
    umbrochen(client, "o. Frei- stunden", 360, 40, 47, 32);
    umbrochen(client, "freie Lehrer", 424, 40, 49, 33);
    umbrochen(client, "alle Lehrer", 488, 40, 38, 32);

    // The lists are numbered 1 to 4 and positioned by spalten_links[nummer - 1]. Sorting is off,
    // so the lists keep the order of the proposals.
    const auto neue_liste = [&](int nummer) {
        auto* liste = new QListWidget(client);
        liste->setObjectName(QStringLiteral("ListBox%1").arg(nummer));
        liste->setSelectionMode(QAbstractItemView::SingleSelection);
        liste->setSortingEnabled(false);
        liste->setUniformItemSizes(true);
        ui::qt::place(liste, spalten_links[static_cast<std::size_t>(nummer - 1)], listen_oben, 57, 137);
        // The double click counts wherever it lands, as long as an entry is selected.
        liste->viewport()->installEventFilter(this);
        return liste;
    };
    ListBox1 = neue_liste(1);
    ListBox2 = neue_liste(2);
    ListBox3 = neue_liste(3);
    ListBox4 = neue_liste(4);

    SpeedButton1 = new ui::qt::SpeedButton(client);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    SpeedButton1->setToolTip(QStringLiteral("Vertretung entfernen"));
    ui::qt::place(SpeedButton1, 296, 216, 57, 33);
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };

    // With autoDefault off, neither button becomes the default button that Enter would press.
    BitBtn1 = new QPushButton(QStringLiteral("aufgeteilt (##)"), client);
    BitBtn1->setAutoDefault(false);
    ui::qt::place(BitBtn1, 360, 216, 89, 33);
    connect(BitBtn1, &QPushButton::clicked, this, app.handler([this] { BitBtn1Click(); }));

    BitBtn2 = new QPushButton(QStringLiteral(u"entfällt (XX)"), client);
    BitBtn2->setAutoDefault(false);
    ui::qt::place(BitBtn2, 456, 216, 89, 33);
    connect(BitBtn2, &QPushButton::clicked, this, app.handler([this] { BitBtn2Click(); }));

    // The tab order runs through the four lists, then the two push buttons. The waste-bin button
    // is not in it.
    setTabOrder(ListBox1, ListBox2);
    setTabOrder(ListBox2, ListBox3);
    setTabOrder(ListBox3, ListBox4);
    setTabOrder(ListBox4, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

// Only double clicks are handled here. The list is identified by its viewport, because that is the
// widget receiving the clicks. Every event, the double click included, is still passed on to
// Form::eventFilter.
bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (std::size_t i = 0; i < vorschlagsboxen().size(); ++i)
            if (watched == vorschlagsboxen()[i]->viewport()) {
                // Indexed in the order of vorschlagsboxen. The first list's handler is
                // ListBox1Click.
                static constexpr std::array<void (TForm5::*)(), 4> handler = {
                    &TForm5::ListBox1Click, &TForm5::ListBox2DblClick, &TForm5::ListBox3DblClick,
                    &TForm5::ListBox4DblClick};
                ui::qt::Application::instance().guard([this, i] { (this->*handler[i])(); });
                break;
            }
    return ui::qt::Form::eventFilter(watched, event);
}

// Only the family, bold flag and black colour are set. The grid sets the size, and the print sets
// one per text.
ui::Font TForm5::schrift() const
{
    ui::Font font;
    font.name = Label1->font().family().toStdString();
    font.color = ui::colors::black;
    font.bold = Label1->font().bold();
    return font;
}

} // namespace substitution
