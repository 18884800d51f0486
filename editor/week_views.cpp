/*
 * Draws the week pictures of teachers, rooms and classes. Teacher and room weeks share
 * zeichne_woche. It paints Image2's blank rectangle, the period numbers and the day labels, then
 * each period's wochentext and, for a teacher with a table entry, red crosses. Last come the code
 * in the corner and the grid. The class week fills 40-pixel day columns with one or two teachers
 * per period.
 */
#include "editor/week_views.h"

#include "editor/side_views.h"

namespace editor {

namespace {

constexpr int zeilenhoehe = 15;
constexpr int wochen_spaltenbreite = 20;  // teacher and room weeks
constexpr int klassen_spaltenbreite = 40; // class week

constexpr std::string_view doppelt = "##";

bool ist_stunde(int tag, int stunde) { return tag >= 1 && tag <= tage && stunde >= 1 && stunde <= stunden; }

void zeichne_tageskuerzel(ui::Canvas& c, int spaltenbreite, int versatz)
{
    for (int d = 1; d <= tage; ++d)
        c.text(spaltenbreite * d + versatz, 1, tage_kurz[static_cast<std::size_t>(d)]);
}

// A red cross over the period box at (x, y), 20 by 15 pixels.
void zeichne_sperrkreuz(ui::Canvas& c, int x, int y)
{
    c.pen = ui::Pen{ui::colors::red, 1};
    c.line(x + 1, y + 1, x + 19, y + 14);
    c.line(x + 1, y + 14, x + 19, y + 1);
    c.pen.color = ui::colors::black;
}

// The week of one code; only a teacher's week has an entry whose blocked
// periods are crossed.
void zeichne_woche(ui::Canvas& c, const plantyp& plan, const optionen_t& opt, band feld, std::string_view code,
                   const lehrereintrag* sperren)
{
    beginne_ansicht(c, ansichtsbild_nr(2)); // the four weeks share one size
    zeichne_stundennummern(c, opt);
    zeichne_tageskuerzel(c, wochen_spaltenbreite, 2);
    for (int d = 1; d <= tage; ++d)
        for (int p = 1; p <= stunden; ++p) {
            const int x = wochen_spaltenbreite * d;
            const int y = zeilenhoehe * p;
            c.text(x, y, wochentext(plan, feld, code, d, p));
            if (sperren && sperren->ist_gesperrt(d, p))
                zeichne_sperrkreuz(c, x, y);
        }
    c.text(2, 1, code);
    // Lines at x 20, 40 … 140 and y 15, 30 … 150 divide the 140 by 150 picture.
    zeichne_gitter(c, {wochen_spaltenbreite, 1, 7, 150, zeilenhoehe, 1, 10, 140});
}

} // namespace

std::string_view wochentext(const plantyp& plan, band feld, std::string_view code, int tag, int stunde)
{
    if (!ist_stunde(tag, stunde))
        return {};
    std::string_view text;
    for (int spalte = 1; spalte <= spalten; ++spalte) {
        if (bandtext(plan.slot(tag, stunde, spalte), feld) != code)
            continue;
        // A third or later match keeps "##". Two columns of the same class that both hold the code
        // also give "##".
        text = text.empty() ? plan.klasse(klasse_der_spalte(spalte)).klasse.text() : doppelt;
    }
    return text;
}

const lehrereintrag* erster_eintrag(const lehrertabelle_t& tabelle, std::string_view kuerzel)
{
    for (int i = 1; i <= lehrer_anzahl; ++i)
        if (tabelle[i].kuerzel == kuerzel)
            return &tabelle[i];
    return nullptr;
}

void zeichne_lehrerwoche(ui::Canvas& c, const plantyp& plan, const lehrertabelle_t& tabelle, const optionen_t& opt,
                         std::string_view kuerzel)
{
    zeichne_woche(c, plan, opt, band::lehrer, kuerzel, erster_eintrag(tabelle, kuerzel));
}

void zeichne_raumwoche(ui::Canvas& c, const plantyp& plan, const optionen_t& opt, std::string_view raum)
{
    zeichne_woche(c, plan, opt, band::raum, raum, nullptr);
}

void zeichne_klassenwoche(ui::Canvas& c, const plantyp& plan, const optionen_t& opt, int klasse)
{
    // An out-of-range class draws nothing, so the picture keeps what it showed.
    if (klasse < 1 || klasse > klassen_anzahl)
        return;
    beginne_ansicht(c, ansichtsbild_nr(7));
    zeichne_stundennummern(c, opt);
    zeichne_tageskuerzel(c, klassen_spaltenbreite, 10);
    for (int d = 1; d <= tage; ++d)
        for (int p = 1; p <= stunden; ++p) {
            const int x = klassen_spaltenbreite * d;
            const int y = zeilenhoehe * p;
            const stundentyp& links = plan.linke_stunde(d, p, klasse);
            const stundentyp& rechts = plan.rechte_stunde(d, p, klasse);
            c.text(x + 1, y, links.lehrer.text());
            // Without a right-hand teacher the cell shows the teacher and the subject. With one, a
            // line at x + 20 splits the 40-pixel cell into the two teachers' halves.
            if (rechts.lehrer.empty()) {
                c.text(x + 21, y, links.fach.text());
            } else {
                c.text(x + 21, y, rechts.lehrer.text());
                c.line(x + 20, y, x + 20, y + zeilenhoehe);
            }
        }
    c.text(2, 1, plan.klasse(klasse).klasse.text());
    // The rows are the same as in the teacher week, but the columns are 40 apart, so the lines run
    // to x 280.
    zeichne_gitter(c, {klassen_spaltenbreite, 1, 7, 150, zeilenhoehe, 1, 10, 280});
}

} // namespace editor
