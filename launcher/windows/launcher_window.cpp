/*
 * The main launcher window. On construction it reads setup.inf through the services, either the
 * ones Anbindung supplies or Systemdienste, fills the program list and shows the DirectX box when
 * the scan finds the marker. An unreadable file ends the program before the window appears. The
 * buttons start installieren or directx_installieren, open the help window, or close the window.
 * The window also serves as Startfenster for the install steps, with two hidden list boxes as the
 * copy and exec lists. Once aktivierung_zuweisen has been called, each application activation
 * queues the activation step.
 */
#include "launcher/windows/launcher_window.h"

#include "launcher/system_services.h"
#include "launcher/windows/continue_prompt.h"
#include "ui/qt/fonts.h"
#include "launcher/windows/help_window.h"
#include "launcher/windows/setup_picture.h"
#include "rtl/file_system.h"
#include "ui/qt/application.h"
#include "ui/qt/controls.h"
#include "ui/qt/text.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyle>

namespace setupm1 {

namespace {

// Message boxes of the launcher carry the caption of their kind, not the
// application's title.
void mit_titel(ui::Prompter& prompter, const std::string& titel, const std::function<void()>& zeigen)
{
    // The old title comes back after the box closes, so later boxes are not affected; this happens
    // only when zeigen returns normally.
    const std::string titel_vorher = prompter.title;
    prompter.title = titel;
    zeigen();
    prompter.title = titel_vorher;
}

void faerben(QWidget& widget, QPalette::ColorRole rolle, const QColor& farbe)
{
    QPalette palette = widget.palette();
    palette.setColor(rolle, farbe);
    widget.setPalette(palette);
}

} // namespace

// ListBox3 and ListBox4 are created in the initializer list because kopierliste_ and execliste_
// bind to them. This relies on those two being declared first, since members are initialised in
// declaration order.
TForm1::TForm1(ui::qt::Application& app, Anbindung anbindung)
    : ui::qt::Form("Setup V1.5 [05.11.2008]", 514, 305),
      ListBox3(new QListWidget(this)),
      ListBox4(new QListWidget(this)),
      app_(app),
      anbindung_(std::move(anbindung)),
      kopierliste_(*ListBox3),
      execliste_(*ListBox4)
{
    // Without supplied services, Systemdienste is built with processEvents as its wait callback,
    // so the windows stay responsive while an installer runs.
    if (!anbindung_.dienste)
        systemdienste_ = std::make_unique<launcher::Systemdienste>([] { QCoreApplication::processEvents(); },
                                                                    ui::Registry::default_path());
    set_fixed_frame(true);
    setFont(ui::qt::pixel_font("MS Sans Serif", 10));
    baue_steuerelemente();
    // The filter on the application catches ApplicationActivate. FormCreate comes last because it
    // fills ListBox1 and GroupBox1, which must already exist.
    app_.installEventFilter(this);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::baue_steuerelemente()
{
    Label1 = new QLabel(QStringLiteral("Bitte wählen Sie das Programm, das Sie installieren möchten:"), this);
    Label1->setFont(ui::qt::pixel_font("Arial", 16, true));
    faerben(*Label1, QPalette::WindowText, Qt::blue);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    ui::qt::place(Label1, 33, 39, 267, 46);

    Label2 = new QLabel(QStringLiteral("Vollversion:"), this);
    Label2->setFont(ui::qt::pixel_font("Arial", 15, true));
    faerben(*Label2, QPalette::WindowText, Qt::red);
    ui::qt::place(Label2, 7, 111, 84, 18);

    // The list covers the label, which shows only while the list is hidden.
    Label5 = new QLabel(QStringLiteral("BITTE WARTEN..."), this);
    Label5->setFont(ui::qt::pixel_font("Arial", 16, true));
    ui::qt::place(Label5, 16, 184, 134, 19);

    ListBox1 = new QListWidget(this);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setAccessibleName(QStringLiteral("Vollversion"));
    ui::qt::place(ListBox1, 7, 137, 150, 111);

    BitBtn1 = new QPushButton(QStringLiteral("Vollversion installieren"), this);
    BitBtn1->setFont(ui::qt::pixel_font("MS Sans Serif", 12, true));
    faerben(*BitBtn1, QPalette::ButtonText, Qt::red);
    BitBtn1->setDefault(true);
    ui::qt::place(BitBtn1, 7, 260, 150, 33);
    connect(BitBtn1, &QPushButton::clicked, this, app_.handler([this] { BitBtn1Click(); }));

    GroupBox1 = new QGroupBox(QStringLiteral("Hinweis"), this);
    ui::qt::place(GroupBox1, 332, 130, 176, 118);
    // Hidden until FormCreate finds the DirectX marker in setup.inf.
    GroupBox1->hide();
    Label4 = new QLabel(QStringLiteral("Die Korvalin benötigt Microsoft Direct-X. In Windows98 ist es bereits enthalten."),
                        GroupBox1);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::qt::place(Label4, 13, 20, 131, 59);
    Button1 = new QPushButton(QStringLiteral("Direct-X installieren"), GroupBox1);
    ui::qt::place(Button1, 13, 85, 150, 20);
    connect(Button1, &QPushButton::clicked, this, app_.handler([this] { Button1Click(); }));

    BitBtn4 = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("&Hilfe"), this);
    ui::qt::place(BitBtn4, 332, 260, 59, 33);
    connect(BitBtn4, &QPushButton::clicked, this, app_.handler([this] { BitBtn4Click(); }));

    BitBtn3 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Setup beenden"), this);
    ui::qt::place(BitBtn3, 403, 260, 105, 33);
    connect(BitBtn3, &QPushButton::clicked, this, app_.handler([this] { BitBtn3Click(); }));

    Image1 = new QLabel(this);
    Image1->setPixmap(setup_bild());
    Image1->setScaledContents(true);
    ui::qt::place(Image1, 384, 7, 121, 85);

    // These two boxes are never shown; they only store the copy and exec texts.
    ui::qt::place(ListBox3, 384, 111, 124, 46);
    ui::qt::place(ListBox4, 240, 112, 121, 97);
    ListBox3->hide();
    ListBox4->hide();

    setTabOrder(ListBox1, BitBtn1);
    setTabOrder(BitBtn1, Button1);
    setTabOrder(Button1, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    ListBox1->setFocus();
}

void TForm1::set_nebenfenster(sethelp::TForm2& Form2, setweiter::TForm3& Form3)
{
    Form2_ = &Form2;
    Form3_ = &Form3;
}

// Supplied services take precedence. systemdienste_ is created exactly when none were supplied, so
// one of the two always exists.
launcher::Dienste& TForm1::dienste() { return anbindung_.dienste ? *anbindung_.dienste : *systemdienste_; }

void TForm1::FormCreate()
{
    zustand_.start_verzeichnis = rtl::current_directory();
    zustand_.directx_verzeichnis = std::string(launcher::kein_directx);
    const auto zeilen = dienste().setup_inf_lesen();
    // When setup.inf cannot be read, an error box appears and the launcher ends with code 0.
    if (!zeilen) {
        mit_titel(ui::qt::prompter(), "Fehler",
                  [this] { ui::qt::prompter().show_error("Die Datei \" setup.inf \" ist fehlerhaft."); });
        programm_beenden(0);
        return;
    }
    const launcher::Medieninhalt inhalt = launcher::scanne_setup_inf(*zeilen);
    for (const auto& programm : inhalt.programme)
        eintrag_anhaengen(*ListBox1, programm);
    GroupBox1->setVisible(inhalt.directx);
    zustand_.directx_verzeichnis = inhalt.directx_verzeichnis;
}

void TForm1::programm_beenden(int code)
{
    // beendet_ is set first so that setVisible keeps the window hidden even if show is called
    // after this.
    beendet_ = true;
    // A beenden callback from Anbindung replaces ending the message loop.
    if (anbindung_.beenden) {
        anbindung_.beenden(code);
        return;
    }
    // The message loop ends as soon as it runs, so every window is closed
    // and released on the way out.
    QMetaObject::invokeMethod(&app_, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

void TForm1::setVisible(bool visible)
{
    // After a failed start the launcher window is never shown.
    ui::qt::Form::setVisible(visible && !beendet_);
}

void TForm1::BitBtn1Click() { launcher::installieren(zustand_, *this, dienste()); }

void TForm1::BitBtn3Click() { close(); }

void TForm1::BitBtn4Click()
{
    // Without set_nebenfenster the help button does nothing.
    if (Form2_)
        Form2_->show_modal();
}

void TForm1::Button1Click() { launcher::directx_installieren(zustand_, dienste()); }

void TForm1::appactivate() { launcher::aktivieren(zustand_, *this, dienste()); }

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The activation step runs from the message loop, after the platform has
    // finished activating the application.
    if (event->type() == QEvent::ApplicationActivate && watched == &app_ && aktivierung_zugewiesen_)
        QMetaObject::invokeMethod(this, app_.handler([this] { appactivate(); }), Qt::QueuedConnection);
    // The event is always passed on, so the application still handles its own activation.
    return ui::qt::Form::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the launcher; only "Setup beenden" and the close box do.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    ui::qt::Form::keyPressEvent(event);
}

std::optional<std::string> TForm1::ausgewaehltes_programm() const
{
    // ListBox1 allows at most one selection. The stored bytes are returned rather than the shown
    // text, so the value matches the header line in setup.inf exactly.
    const auto ausgewaehlt = ListBox1->selectedItems();
    if (ausgewaehlt.isEmpty())
        return std::nullopt;
    return eintrag_text(*ausgewaehlt.front());
}

void TForm1::programmliste_zeigen(bool sichtbar)
{
    ListBox1->setVisible(sichtbar);
    // repaint paints at once, before the blocking installer wait begins; hiding the list uncovers
    // "BITTE WARTEN...".
    repaint();
}

bool TForm1::anwendung_aktiv() const
{
    // A function from Anbindung, when given, replaces asking Qt for the application state.
    if (anbindung_.anwendung_aktiv)
        return anbindung_.anwendung_aktiv();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// eventFilter checks this flag, and nothing resets it.
void TForm1::aktivierung_zuweisen() { aktivierung_zugewiesen_ = true; }

void TForm1::hinweis(const std::string& text)
{
    mit_titel(ui::qt::prompter(), "Informationen", [&] { ui::qt::prompter().inform(text); });
}

void TForm1::weiter_fragen()
{
    // Without set_nebenfenster no prompt appears and the call returns at once.
    if (Form3_)
        Form3_->show_modal();
}

} // namespace setupm1
