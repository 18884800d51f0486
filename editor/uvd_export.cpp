/*
 * Builds the lines of the weekly lesson distribution export. uvd_lauf walks the columns, then the
 * days, then the periods. Each untaken cell with a teacher and a subject starts a group. The group
 * takes every period of that column with the same teacher, subject and whole-class state, together
 * with the other columns that hold the same lesson in that period. erledigt_ keeps each cell in at
 * most one group, and klassenstunden_ counts the group's periods per class for its lines.
 */
#include "editor/uvd_export.h"

#include "rtl/text_file.h"

#include <array>

namespace editor {

namespace {

constexpr std::string_view kopfzeile =
    R"("Klasse";"TKM";"Jahrg";"Kursart";"WoStd";"Fach";"Lehrer";"SchGes";"SchWeibl";"USprache")";

std::string quoted(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 2);
    result += '"';
    result += text;
    result += '"';
    return result;
}

// Only ASCII a to z are raised; every other byte, including non-ASCII letters, stays as it is.
std::string fach_gross(std::string_view fach)
{
    std::string gross(fach);
    for (char& c : gross)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return gross;
}

// The ten fields of one line; only "WoStd", "SchGes" and "SchWeibl" stand without quotes.
std::string uvd_zeile(std::string_view klasse, std::string_view kursart, std::string_view wochenstunden,
                      std::string_view fach, std::string_view lehrer)
{
    // Example: uvd_zeile("05a", "", "3,00", "MA", "xy") gives "05a";"";"";"";3,00;"MA";"xy";;;"".
    return quoted(klasse) + ";" + quoted("") + ";" + quoted("") + ";" + quoted(kursart) + ";" + std::string(wochenstunden)
        + ";" + quoted(fach) + ";" + quoted(lehrer) + ";;;" + quoted("");
}

// The working data of one export.
class uvd_lauf {
public:
    uvd_lauf(const plantyp& plan, const statistikkuerzel_t& statistikkuerzel)
        : plan_(plan), statistikkuerzel_(statistikkuerzel)
    {
        zeilen_.emplace_back(kopfzeile);
    }

    std::vector<std::string> ergebnis()
    {
        // The loop order sets the line order: groups appear by column, and within a column from
        // the earliest untaken cell.
        for (int c = 1; c <= spalten; ++c)
            for (int d = 1; d <= tage; ++d)
                for (int p = 1; p <= stunden; ++p)
                    if (!erledigt(d, p, c))
                        bilde_gruppe(d, p, c);
        return std::move(zeilen_);
    }

private:
    bool& erledigt(int tag, int stunde, int spalte) { return erledigt_[tag - 1][stunde - 1][spalte - 1]; }
    int& stunden_der_klasse(int klasse) { return klassenstunden_[klasse - 1]; }

    // One subject for the whole class: its right-hand subject is empty or the left-hand one.
    bool ganze_klasse(int tag, int stunde, int klasse) const
    {
        const auto rechts = plan_.rechte_stunde(tag, stunde, klasse).fach.text();
        return rechts.empty() || rechts == plan_.linke_stunde(tag, stunde, klasse).fach.text();
    }

    bool gleicher_unterricht(int tag, int stunde, int spalte, std::string_view lehrer, std::string_view fach) const
    {
        const stundentyp& zelle = plan_.slot(tag, stunde, spalte);
        return zelle.fach.text() == fach && zelle.lehrer.text() == lehrer;
    }

    void bilde_gruppe(int d, int p, int c)
    {
        const std::string lehrer(plan_.slot(d, p, c).lehrer.text());
        const std::string fach(plan_.slot(d, p, c).fach.text());
        // A group without teacher or subject writes nothing and takes only
        // cells that no other group could take.
        if (lehrer.empty() || fach.empty())
            return;
        klassenstunden_.fill(0);
        const int a = klasse_der_spalte(c);
        // The starting cell's whole-class state is fixed here and only cells with the same state
        // join. A split and an unsplit lesson of one teacher and subject therefore become separate
        // groups.
        einheitlich_ = ganze_klasse(d, p, a);
        // The scan includes the starting cell, which is still untaken, so nimm_stunde counts it
        // like any other cell.
        for (int d2 = 1; d2 <= tage; ++d2)
            for (int p2 = 1; p2 <= stunden; ++p2)
                if (!erledigt(d2, p2, c) && gleicher_unterricht(d2, p2, c, lehrer, fach)
                    && ganze_klasse(d2, p2, a) == einheitlich_)
                    nimm_stunde(d2, p2, c, lehrer, fach);
        schreibe_uvd_zeilen(lehrer, fach, c);
    }

    // Takes the period for the group, with every column that holds the same
    // lesson then; gives it back when the classes would get different counts.
    void nimm_stunde(int d2, int p2, int c, std::string_view lehrer, std::string_view fach)
    {
        std::array<bool, spalten + 1> genommen{};
        const auto nimm = [&](int b) {
            ++stunden_der_klasse(klasse_der_spalte(b));
            erledigt(d2, p2, b) = true;
            genommen[static_cast<std::size_t>(b)] = true;
        };
        // Column c is marked first, so the loop below skips it and never counts it twice.
        nimm(c);
        for (int b = 1; b <= spalten; ++b)
            if (!erledigt(d2, p2, b) && gleicher_unterricht(d2, p2, b, lehrer, fach))
                nimm(b);
        // Example: class 1 has 2 periods and coupled class 2 also has 2. A third period in which
        // only class 1 has the lesson makes 3 against 2. That period is given back and stays free
        // for another group.
        if (alle_gleich_oft(klasse_der_spalte(c)))
            return;
        for (int b = 1; b <= spalten; ++b) {
            if (!genommen[static_cast<std::size_t>(b)])
                continue;
            --stunden_der_klasse(klasse_der_spalte(b));
            erledigt(d2, p2, b) = false;
        }
    }

    // Every class that takes part has as many periods as class a.
    bool alle_gleich_oft(int a)
    {
        for (const int anzahl : klassenstunden_)
            if (anzahl != 0 && anzahl != stunden_der_klasse(a))
                return false;
        return true;
    }

    void schreibe_uvd_zeilen(std::string_view lehrer, std::string_view fach, int c)
    {
        const int a = klasse_der_spalte(c);
        // The count is 0 when every period was given back, and then nothing is written.
        if (fach.empty() || lehrer.empty() || stunden_der_klasse(a) == 0)
            return;
        bool gekoppelt = false;
        for (int k = 1; k <= klassen_anzahl; ++k)
            gekoppelt = gekoppelt || (k != a && stunden_der_klasse(k) > 0);
        // A coupled group is written with Kursart "00" even when its lesson is for the whole
        // class.
        if (gekoppelt)
            einheitlich_ = false;
        zeilen_.push_back(uvd_zeile(klassen_code(plan_.klasse(a).klasse.text()), einheitlich_ ? "" : "00",
                                    std::to_string(stunden_der_klasse(a)) + ",00", fach_gross(fach),
                                    statistikkuerzel_(lehrer)));
        // Each coupled class gets a line that holds only its class code.
        for (int k = 1; k <= klassen_anzahl; ++k)
            if (k != a && stunden_der_klasse(k) > 0)
                zeilen_.push_back(uvd_zeile(klassen_code(plan_.klasse(k).klasse.text()), "", "", "", ""));
    }

    const plantyp& plan_;
    const statistikkuerzel_t& statistikkuerzel_;
    std::vector<std::string> zeilen_;
    bool erledigt_[tage][stunden][spalten] = {};
    std::array<int, klassen_anzahl> klassenstunden_{};
    bool einheitlich_ = false;
};

} // namespace

// At most one "0" and one "a" are added: "5" becomes "05a", "10" becomes "010", "abc" stays, and
// an empty name becomes "0a".
std::string klassen_code(std::string_view klasse)
{
    std::string code;
    if (klasse.size() < 3)
        code += '0';
    code += klasse;
    if (code.size() < 3)
        code += "a";
    return code;
}

std::vector<std::string> uvd_zeilen(const plantyp& plan, const statistikkuerzel_t& statistikkuerzel)
{
    return uvd_lauf(plan, statistikkuerzel).ergebnis();
}

void exportiere_uvd(const plantyp& plan, const std::string& programm_pfad, const statistikkuerzel_t& statistikkuerzel)
{
    // programm_pfad must end with a path separator; FormCreate sets it with a trailing "/".
    rtl::write_text_lines(programm_pfad + std::string(uvd_datei), uvd_zeilen(plan, statistikkuerzel));
}

} // namespace editor
