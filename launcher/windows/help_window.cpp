/*
 * Builds the fixed-size help window: a heading, a read-only plain-text box filled from hilfetext,
 * and an OK button. The button closes the window with ModalResult::ok. Focus starts in the text
 * box, and Tab moves from there to OK.
 */
#include "launcher/windows/help_window.h"

#include "ui/qt/fonts.h"
#include "ui/qt/controls.h"

#include <QStyle>

namespace sethelp {

namespace {

// One paragraph each, closing blanks included.
constexpr const char* hilfetext[] = {
    "Dieses Setup-Programm dient dazu, die erworbene Software auf die Festplatte zu ",
    "installieren. Wenn Sie das Programm auf Diskette erhalten haben, so befindet sich in der ",
    "Regel nur ein Eintrag in der Liste \"Vollversion\".",
    "",
    "Klicken Sie einfach auf das Programm, dass Sie installieren möchten (es wird blau ",
    "hinterlegt) und dann auf den Button \"Vollversion installieren\". Folgen Sie nun den ",
    "Anweisungen auf dem Bildschirm. Nachdem die Installation des Programmes ",
    "abgeschlossen ist, können Sie ein weiteres Programm ",
    "installieren oder das Setup mit dem Button \"Setup beenden\" verlassen.",
};

} // namespace

TForm2::TForm2(QWidget* parent) : ui::qt::Form("Setup-Hilfe", 493, 316, parent)
{
    set_fixed_frame(true);
    setFont(ui::qt::pixel_font("MS Sans Serif", 10));

    Label1 = new QLabel(QStringLiteral("Hinweise:"), this);
    Label1->setFont(ui::qt::pixel_font("MS Sans Serif", 25, true));
    Label1->move(26, 13);
    Label1->adjustSize();

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    RichEdit1->setAcceptRichText(false);
    // The entries are joined with one line break each, so each closing blank stays at the end of
    // its line and the empty entry becomes the blank line between the two paragraphs.
    QStringList absaetze;
    for (const char* absatz : hilfetext)
        absaetze << QString::fromUtf8(absatz);
    RichEdit1->setPlainText(absaetze.join('\n'));
    ui::qt::place(RichEdit1, 26, 52, 443, 222);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    ui::qt::place(BitBtn1, 169, 286, 157, 27);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close_with(ui::ModalResult::ok); });

    setTabOrder(RichEdit1, BitBtn1);
    // Focus starts in the text so the keyboard scrolls the help at once; Enter does not close it
    // straight away.
    RichEdit1->setFocus();
}

} // namespace sethelp
