/*
 * Draws the day grid. zeichne_raster lays down the empty frame, lines and headers, zeichne_tag
 * fills in every lesson of one day, and zeichne_feld redraws a single cell. Row 0 and column 0 are
 * headers, so cell (stunde, klasse) starts at x = zellbreite * klasse and y = zellhoehe * stunde.
 * Each public function starts and ends with setze_grundzustand, so pen, brush and font colour are
 * the same between calls. After the lessons of a row are drawn in black, check_1 and check_2
 * overwrite their teacher and room texts in conflict colours.
 */
#include "editor/day_grid.h"

#include "editor/conflict_marks.h"

#include <string>
#include <string_view>

namespace editor {

namespace {

constexpr int gitterlinienbreite = 2;
constexpr int gross = schrift_gross;
constexpr int klein = schrift_klein;

// tage_kurz is indexed by the raw day, so zeichne_tag and zeichne_feld check this before drawing
// anything.
bool ist_tag(int tag) { return tag >= 1 && tag <= tage; }

// Pen black and one pixel, brush white, font black: what every drawing of
// the grid leaves behind, so the next one starts from it.
void setze_grundzustand(ui::Canvas& c)
{
    c.pen = ui::Pen{ui::colors::black, 1};
    c.brush = ui::Brush{ui::colors::white, false};
    c.font.color = ui::colors::black;
}

void schreibe(ui::Canvas& c, int groesse, int x, int y, std::string_view text)
{
    // Size is set on every call because the headers mix large and small text.
    c.font.size = groesse;
    c.text(x, y, text);
}

void zeichne_tageskuerzel(ui::Canvas& c, int tag) { schreibe(c, gross, 5, 15, tage_kurz[tag]); }

void zeichne_klassenkopf_texte(ui::Canvas& c, const klassentyp& klasse, int x)
{
    // Class name at the top. Class teacher and class room go at y 53 on either side of the half
    // divider at x + 25, which the header row draws from y 50 down.
    schreibe(c, gross, x + 15, 15, klasse.klasse.text());
    schreibe(c, klein, x + 4, 53, klasse.klassenlehrer.text());
    schreibe(c, klein, x + 29, 53, klasse.klassenraum.text());
}

void zeichne_stundenkopf_texte(ui::Canvas& c, const plantyp& plan, const optionen_t& opt, int stunde)
{
    // Period 3 puts its begin time at y = 3 * zellhoehe + 2, its end at + 52 and its number at +
    // 26. The number shown comes from opt.stundennummer, not from stunde itself.
    const int y = zellhoehe * stunde;
    schreibe(c, klein, 15, y + 2, plan.zeit(stunde).beginn.text());
    schreibe(c, klein, 15, y + 52, plan.zeit(stunde).ende.text());
    schreibe(c, gross, 2, y + 26, std::to_string(opt.stundennummer(stunde)));
}

void zeichne_stundentexte(ui::Canvas& c, const stundentyp& s, int spalte, int stunde, bool geteilt)
{
    for (const band b : {band::lehrer, band::fach, band::raum}) {
        const textplatz platz = textplatz_von(spalte, stunde, b, geteilt);
        schreibe(c, platz.groesse, platz.x, platz.y, bandtext(s, b));
    }
}

// The lime square of a dispensable lesson; the brush the cell had comes back.
void zeichne_verzichtbar_quadrat(ui::Canvas& c, int x1, int y1, int x2, int y2)
{
    // The cell's brush colour is saved because a yellow selected cell must stay yellow for the
    // texts drawn after the square.
    const ui::Color zellfarbe = c.brush.color;
    c.brush.color = ui::colors::lime;
    c.pen.color = ui::colors::lime;
    c.rectangle(x1, y1, x2, y2);
    // The pen goes back to black, not to a saved colour, relying on the black pen that
    // setze_grundzustand sets.
    c.pen.color = ui::colors::black;
    c.brush.color = zellfarbe;
}

// The lessons of class k in period p: one large lesson, or two halves with a
// divider between them. Squares of dispensable lessons only when asked for.
void zeichne_unterricht(ui::Canvas& c, const plantyp& plan, int tag, int stunde, int k, bool mit_quadraten)
{
    const int x = zellbreite * k;
    const int y = zellhoehe * stunde;
    const int links = linke_spalte(k);
    const int rechts = rechte_spalte(k);
    const stundentyp& linke = plan.slot(tag, stunde, links);
    const stundentyp& rechte = plan.slot(tag, stunde, rechts);
    const bool geteilt = ist_geteilt(plan, tag, stunde, k);

    // The left lesson is always drawn. In an unsplit cell it is the only lesson, and the right
    // column's texts are not drawn.
    zeichne_stundentexte(c, linke, links, stunde, geteilt);
    if (!geteilt) {
        if (mit_quadraten && linke.ist_verzichtbar())
            zeichne_verzichtbar_quadrat(c, x + 40, y + 16, x + 49, y + 25);
        return;
    }
    if (mit_quadraten && linke.ist_verzichtbar())
        zeichne_verzichtbar_quadrat(c, x + 15, y + 16, x + 25, y + 25);
    zeichne_stundentexte(c, rechte, rechts, stunde, geteilt);
    if (mit_quadraten && rechte.ist_verzichtbar())
        zeichne_verzichtbar_quadrat(c, x + 39, y + 16, x + 49, y + 25);
    // The divider is drawn only for split cells, over the full cell height at x + 25.
    c.line(x + 25, y, x + 25, y + zellhoehe);
}

} // namespace

void zeichne_raster(ui::Canvas& c, const plantyp& plan, const optionen_t& opt)
{
    setze_grundzustand(c);
    // Filling the whole image with the white brush wipes whatever was drawn before.
    c.rectangle(0, 0, bildbreite, bildhoehe);

    c.pen.width = gitterlinienbreite;
    // Pen width 2 for the 20 vertical and 10 horizontal cell lines. The band lines below use 1
    // pixel.
    for (int i = 1; i <= 20; ++i)
        c.line(zellbreite * i, 0, zellbreite * i, bildhoehe);
    for (int j = 1; j <= 10; ++j)
        c.line(0, zellhoehe * j, bildbreite, zellhoehe * j);

    // The bands leave the left 15 pixels of the period column to the number.
    c.pen.width = 1;
    for (int j = 1; j <= stunden; ++j) {
        c.line(15, zellhoehe * j + bandhoehe, bildbreite, zellhoehe * j + bandhoehe);
        c.line(15, zellhoehe * j + 2 * bandhoehe, bildbreite, zellhoehe * j + 2 * bandhoehe);
    }
    // The half dividers here span only the header row, from y 50 to zellhoehe. Lesson cells get
    // theirs from zeichne_unterricht when split.
    for (int i = 1; i <= sichtbare_klassen; ++i)
        c.line(zellbreite * i + 25, 50, zellbreite * i + 25, zellhoehe);

    c.font = grundschrift();
    for (int k = 1; k <= sichtbare_klassen; ++k)
        zeichne_klassenkopf_texte(c, plan.klasse(k), zellbreite * k);
    for (int p = 1; p <= stunden; ++p)
        zeichne_stundenkopf_texte(c, plan, opt, p);
    // The font set by grundschrift stays in place, and only the colours are reset.
    setze_grundzustand(c);
}

void zeichne_tag(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t& tabelle, const optionen_t& opt, int tag)
{
    if (!ist_tag(tag))
        return;
    setze_grundzustand(c);
    // Per period row, all visible classes are drawn first so the conflict pass can overwrite their
    // teacher and room texts.
    for (int p = 1; p <= stunden; ++p) {
        for (int k = 1; k <= sichtbare_klassen; ++k)
            zeichne_unterricht(c, plan, tag, p, k, false);
        // Class 20 is off the image, so no column of the row is highlighted.
        check_1(c, plan, tabelle, opt, tag, p, klassen_anzahl, false);
        check_2(c, plan, tabelle, opt, tag, p, klassen_anzahl, false);
    }
    // The corner is written last, into the empty corner left by zeichne_raster.
    zeichne_tageskuerzel(c, tag);
    setze_grundzustand(c);
}

void zeichne_feld(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t& tabelle, const optionen_t& opt, int tag,
                  int stunde, int klasse, bool markiert)
{
    // Row 0 and column 0 are accepted as header cells. klasse stops at sichtbare_klassen because
    // later classes are off the image.
    if (!ist_tag(tag) || stunde < 0 || stunde > stunden || klasse < 0 || klasse > sichtbare_klassen)
        return;
    const int x = zellbreite * klasse;
    const int y = zellhoehe * stunde;

    setze_grundzustand(c);
    c.brush.color = markiert ? ui::colors::yellow : ui::colors::white;
    // The filled rectangle erases the old cell content, so every line and text of the cell must be
    // drawn again below.
    c.rectangle(x, y, x + zellbreite, y + zellhoehe);

    // Four cases: corner, class header (stunde 0), period header (klasse 0) and lesson cell.
    if (stunde == 0 && klasse == 0) {
        zeichne_tageskuerzel(c, tag);
    } else if (stunde == 0) {
        // The half divider of the class header is redrawn because the rectangle covered it.
        c.line(x + 25, 50, x + 25, zellhoehe);
        zeichne_klassenkopf_texte(c, plan.klasse(klasse), x);
    } else if (klasse == 0) {
        // The period header's band lines start at x 15, leaving the number's strip free as in
        // zeichne_raster.
        c.line(15, y + bandhoehe, zellbreite, y + bandhoehe);
        c.line(15, y + 2 * bandhoehe, zellbreite, y + 2 * bandhoehe);
        zeichne_stundenkopf_texte(c, plan, opt, stunde);
    } else {
        c.line(x, y + bandhoehe, x + zellbreite, y + bandhoehe);
        c.line(x, y + 2 * bandhoehe, x + zellbreite, y + 2 * bandhoehe);
        // Unlike zeichne_tag, the dispensable squares are drawn here.
        zeichne_unterricht(c, plan, tag, stunde, klasse, true);
        // klasse and markiert are passed on so the conflict pass paints the yellow background
        // under the texts it rewrites in this class's columns.
        check_1(c, plan, tabelle, opt, tag, stunde, klasse, markiert);
        check_2(c, plan, tabelle, opt, tag, stunde, klasse, markiert);
    }
    setze_grundzustand(c);
}

} // namespace editor
