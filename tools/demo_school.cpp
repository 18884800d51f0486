// The demo school: who teaches what in which class, placed period by period
// so that nobody is in two rooms at once, then a few deliberate slips on the
// Monday so that every kind of mark can be seen at once.
#include "tools/demo_school.h"

#include "cardindex/card_store.h"
#include "editor/name_list.h"
#include "model/plan_file.h"
#include "rtl/ansi.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace demo {

namespace {

using model::plantyp;

// What baue_demo_schule builds and schreibe_demo_schule writes out: the plan, held behind a
// unique_ptr, and the subject and room name lists stored beside it.
struct demo_schule {
    std::unique_ptr<plantyp> plan = std::make_unique<plantyp>();
    editor::namensliste faecher;
    editor::namensliste raeume;
};

// Texts are written here in UTF-8 and stored in the files' code page.
std::string ansi(std::string_view utf8) { return rtl::utf8_to_ansi(utf8); }

// One member of staff, all texts in UTF-8; karte_von turns a person into a card, and the plan
// finds the person only through kuerzel2 after conversion by ansi.
struct person {
    const char* anrede;
    const char* titel;
    const char* vorname;
    const char* nachname;
    const char* geburtsdatum;
    const char* strasse;
    const char* telefon;
    const char* funktion;
    const char* kuerzel2;   // empty: not a teacher
    const char* kuerzel4;
    const char* faecher;
    const char* pflichtstunden;
    const char* rechtsverhaeltnis;
    const char* beschaeftigungsart;
    const char* klassenlehrer;
    // Blocked periods as day, period pairs (day 1 = Monday).
    std::vector<std::array<int, 2>> gesperrt;
};

const std::vector<person>& kollegium()
{
    // Built once on first call and never changed. The order is the order of the cards, and
    // teile_religion takes the first free teacher in it. Fourteen entries have a two-letter code;
    // the last two have none.
    static const std::vector<person> leute = {
        {"Frau", "", "Heike", "Albers", "14.03.1968", "Lindenweg 4", "0421 3344 01", "Fachleitung Deutsch", "Al",
         "ALBE", "Deutsch, Geschichte", "25,5", "Beamtin", "Vollzeit", "5a", {}},
        {"Herr", "Dr.", "Jonas", "Brandt", "02.11.1975", "Am Markt 12", "0421 3344 02", "stellv. Schulleiter", "Br",
         "BRAN", "Mathematik, Physik, Erdkunde", "25,5", "Beamter", "Vollzeit", "", {{3, 7}, {3, 8}}},
        {"Frau", "", "Miriam", "Claßen", "27.06.1981", "Gartenstraße 9", "0421 3344 03", "", "Cl", "CLAS",
         "Englisch, Französisch", "25,5", "Beamtin", "Vollzeit", "7a", {}},
        {"Frau", "", "Aylin", "Demir", "09.01.1986", "Mühlenstraße 21", "0421 3344 04", "", "Dm", "DEMI",
         "Mathematik, Chemie", "25,5", "Angestellte", "Vollzeit", "6b", {}},
        {"Herr", "", "Tobias", "Engel", "30.08.1979", "Birkenallee 3", "0421 3344 05", "Sportobmann", "Eg", "ENGE",
         "Sport, Biologie", "25,5", "Beamter", "Vollzeit", "8b", {}},
        {"Frau", "", "Petra", "Fischer", "18.05.1964", "Kirchplatz 1", "0421 3344 06", "", "Fi", "FISC",
         "Musik, Deutsch", "14", "Beamtin", "Teilzeit", "", {{1, 1}, {1, 2}, {1, 4}, {5, 5}, {5, 6}}},
        {"Herr", "", "Lukas", "Grabowski", "11.12.1988", "Feldstraße 40", "0421 3344 07", "", "Gr", "GRAB",
         "Sport, Geschichte", "25,5", "Angestellter", "Vollzeit", "6a", {}},
        {"Frau", "", "Sabine", "Hoffmann", "05.04.1972", "Schillerstraße 8", "0421 3344 08", "Beratungslehrerin",
         "Ho", "HOFF", "Englisch, Französisch, Religion", "25,5", "Beamtin", "Vollzeit", "5b", {{3, 1}}},
        {"Herr", "", "Karl", "Jansen", "23.09.1961", "Hafenstraße 17", "0421 3344 09", "Schulleiter", "Ja", "JANS",
         "Mathematik, Informatik", "12", "Beamter", "Vollzeit", "", {{2, 1}, {2, 2}, {4, 1}, {4, 2}}},
        {"Frau", "", "Anna", "Krüger", "16.02.1990", "Rosenstraße 2", "0421 3344 10", "", "Kr", "KRUE",
         "Kunst, Deutsch", "25,5", "Angestellte", "Vollzeit", "7b", {}},
        {"Herr", "", "Stefan", "Lehmann", "08.07.1977", "Bahnhofstraße 30", "0421 3344 11", "", "Le", "LEHM",
         "Deutsch, Geschichte, Erdkunde", "25,5", "Beamter", "Vollzeit", "8a", {{5, 5}, {5, 6}}},
        {"Frau", "Dr.", "Julia", "Meyer", "21.10.1983", "Wiesenweg 15", "0421 3344 12", "", "My", "MEYE",
         "Biologie, Englisch", "25,5", "Beamtin", "Vollzeit", "", {}},
        {"Herr", "", "Frank", "Neumann", "29.01.1970", "Uferstraße 6", "0421 3344 13", "", "Ne", "NEUM",
         "Mathematik, Physik, Chemie", "25,5", "Beamter", "Vollzeit", "", {}},
        {"Herr", "", "Deniz", "Özdemir", "13.06.1992", "Parkstraße 11", "0421 3344 14", "", "Öz", "OEZD",
         "Religion, Englisch", "25,5", "Angestellter", "Vollzeit", "", {}},
        {"Frau", "", "Renate", "Schulz", "04.03.1966", "Lindenweg 19", "0421 3344 20", "Sekretariat", "", "", "", "",
         "Angestellte", "Teilzeit", "", {}},
        {"Herr", "", "Horst", "Wagner", "17.11.1963", "Am Schulhof 1", "0421 3344 21", "Hausmeister", "", "", "", "",
         "Angestellter", "Vollzeit", "", {}},
    };
    return leute;
}

struct klasse_info {
    const char* name;
    const char* raum;
    int jahrgang;
};

// Class k (1 to 8) is klassen[k-1]. Its year chooses the stundentafel column and the day length,
// and (k-1) % 4 chooses its teacher group, so 5a and 7a share group 0 and 6b and 8b share group 3.
constexpr std::array<klasse_info, 8> klassen = {{{"5a", "101", 5},
                                                  {"5b", "102", 5},
                                                  {"6a", "103", 6},
                                                  {"6b", "104", 6},
                                                  {"7a", "201", 7},
                                                  {"7b", "202", 7},
                                                  {"8a", "203", 8},
                                                  {"8b", "204", 8}}};

// lehrer holds one two-letter code per teacher group, indexed by (k-1) % 4 in wochenstunden.
struct fach_info {
    const char* kuerzel;
    const char* name;
    const char* raum; // empty: the class room
    std::array<const char*, 4> lehrer;
};

// Fourteen subjects, one for each stundentafel row; fach looks them up by code.
const std::vector<fach_info>& faecher()
{
    static const std::vector<fach_info> liste = {
        {"De", "Deutsch", "", {"Al", "Kr", "Al", "Le"}},
        {"Ma", "Mathematik", "", {"Br", "Dm", "Ja", "Ne"}},
        {"En", "Englisch", "", {"Cl", "Ho", "Öz", "My"}},
        {"Fr", "Französisch", "", {"Cl", "Cl", "Ho", "Cl"}},
        {"Bi", "Biologie", "Bio", {"Eg", "Eg", "My", "My"}},
        {"Ch", "Chemie", "Ch", {"Dm", "Dm", "Ne", "Ne"}},
        {"Ph", "Physik", "Ph", {"Br", "Br", "Ne", "Ne"}},
        {"Ge", "Geschichte", "", {"Le", "Le", "Gr", "Gr"}},
        {"Ek", "Erdkunde", "", {"Br", "Br", "Le", "Le"}},
        {"Mu", "Musik", "Mu", {"Fi", "Fi", "Fi", "Fi"}},
        {"Ku", "Kunst", "Ku", {"Kr", "Kr", "Kr", "Kr"}},
        // Half of the classes have their sport in the swimming hall.
        {"Sp", "Sport", "tu", {"Eg", "Gr", "Eg", "Gr"}},
        {"Re", "Religion", "", {"Ho", "Öz", "Ho", "Öz"}},
        {"If", "Informatik", "Inf", {"Ja", "Ja", "Ja", "Ja"}},
    };
    return liste;
}

// Weekly hours per subject: years 5 and 6, years 7 and 8.
struct stundentafel_zeile {
    const char* fach;
    int unterstufe;
    int mittelstufe;
};

// The hours add up to 30 for years 5 and 6 and 32 for years 7 and 8, exactly the periods
// letzte_stunde allows in five days (6 × 5, and 6 × 5 + 2). Every period of a class must therefore
// be filled, and there is no slack for a lesson that finds no place.
constexpr std::array<stundentafel_zeile, 14> stundentafel = {{{"De", 5, 4},
                                                               {"Ma", 5, 4},
                                                               {"En", 5, 4},
                                                               {"Fr", 0, 3},
                                                               {"Bi", 2, 2},
                                                               {"Ch", 0, 2},
                                                               {"Ph", 0, 2},
                                                               {"Ge", 2, 2},
                                                               {"Ek", 2, 1},
                                                               {"Mu", 2, 1},
                                                               {"Ku", 2, 1},
                                                               {"Sp", 3, 3},
                                                               {"Re", 2, 2},
                                                               {"If", 0, 1}}};

constexpr int schultage = 5;

// Years 5 and 6 have six periods a day; years 7 and 8 stay for periods 7
// and 8 on Tuesday.
int letzte_stunde(int jahrgang, int tag) { return jahrgang >= 7 && tag == 2 ? 8 : 6; }

const fach_info& fach(std::string_view kuerzel)
{
    for (const fach_info& f : faecher())
        if (kuerzel == f.kuerzel)
            return f;
    // An unknown code falls back to Deutsch; all codes passed here come from stundentafel and
    // appear in the list.
    return faecher().front();
}

// One lesson not yet placed, with its teacher code already converted to the file code page.
struct stunde_offen {
    std::string fach;
    std::string lehrer;
    std::string raum;
};

// The lessons of one class for the week, in the order of the timetable.
std::vector<stunde_offen> wochenstunden(int k)
{
    const klasse_info& kl = klassen[static_cast<std::size_t>(k - 1)];
    std::vector<stunde_offen> liste;
    // Lessons come out grouped by subject in stundentafel order, one entry per weekly hour; for 5a
    // that is five De, then five Ma, then five En and so on, thirty in all.
    for (const stundentafel_zeile& zeile : stundentafel) {
        const int anzahl = kl.jahrgang <= 6 ? zeile.unterstufe : zeile.mittelstufe;
        const fach_info& f = fach(zeile.fach);
        // The classes of one year share no teacher in the main subjects.
        const std::size_t gruppe = static_cast<std::size_t>((k - 1) % 4);
        const std::string lehrer = ansi(f.lehrer[gruppe]);
        // Sport moves from the gym to the swimming hall for groups 1 and 3 (5b, 6b, 7b, 8b).
        // Otherwise a lesson gets its subject's own room, or the class room when the subject has
        // none. For 6b, group 3, Ma goes to Ne in room 104 and Sp to Gr in sw.
        const char* raum = std::string_view(f.kuerzel) == "Sp" && gruppe % 2 == 1 ? "sw" : *f.raum ? f.raum : kl.raum;
        for (int i = 0; i < anzahl; ++i)
            liste.push_back({zeile.fach, lehrer, raum});
    }
    return liste;
}

// Looks the teacher up by converted kuerzel2 and checks that person's blocked day and period
// pairs; a code without a card is never blocked.
bool gesperrt(std::string_view lehrer, int tag, int stunde)
{
    for (const person& p : kollegium())
        if (ansi(p.kuerzel2) == lehrer)
            for (const auto& [t, s] : p.gesperrt)
                if (t == tag && s == stunde)
                    return true;
    return false;
}

// True when teacher or room is already used in the period by another class.
bool belegt(const plantyp& plan, int tag, int stunde, const stunde_offen& s)
{
    // Every column of the period is checked, the class's own included, so a teacher or room used
    // anywhere in that period counts.
    for (int spalte = 1; spalte <= model::spalten; ++spalte) {
        const model::stundentyp& slot = plan.slot(tag, stunde, spalte);
        if (slot.lehrer.text() == s.lehrer || slot.raum.text() == s.raum)
            return true;
    }
    return false;
}

int am_tag(const plantyp& plan, int tag, int k, std::string_view fach_kuerzel)
{
    int anzahl = 0;
    // Only the class's left column is counted, the column verteile fills.
    for (int stunde = 1; stunde <= model::stunden; ++stunde)
        anzahl += plan.linke_stunde(tag, stunde, k).fach.text() == fach_kuerzel ? 1 : 0;
    return anzahl;
}

// Every placed lesson is reset to not droppable; markiere_montag sets the 'v' marks after all
// placing, so they survive.
void setze(model::stundentyp& slot, std::string_view lehrer, std::string_view fach_kuerzel, std::string_view raum)
{
    slot.lehrer.assign(lehrer);
    slot.fach.assign(fach_kuerzel);
    slot.raum.assign(raum);
    slot.verzichtbar.assign(" ");
}

// A period the first pass left empty takes a lesson that is still open by
// swapping: that lesson goes to another period of the class where its teacher
// and room are free, and the lesson from there comes into the gap.
bool fuelle_luecke(plantyp& plan, int tag, int stunde, int k, std::vector<stunde_offen>& offen)
{
    // Tries each open lesson against every filled slot of the class's left column in the week; the
    // gap itself and periods past the class's day are empty and skipped.
    const int spalte = model::linke_spalte(k);
    for (std::size_t i = 0; i < offen.size(); ++i)
        for (int tag2 = 1; tag2 <= schultage; ++tag2)
            for (int stunde2 = 1; stunde2 <= model::stunden; ++stunde2) {
                model::stundentyp& dort = plan.slot(tag2, stunde2, spalte);
                if (dort.leer())
                    continue;
                const stunde_offen getauscht{std::string(dort.fach.text()), std::string(dort.lehrer.text()),
                                             std::string(dort.raum.text())};
                const model::stundentyp vorher = dort;
                // The slot is emptied before the checks because the lesson leaving it often has
                // the same class room, and possibly the teacher, that the incoming lesson needs;
                // left filled, belegt would reject most swaps.
                setze(dort, "", "", "");
                const bool geht = !belegt(plan, tag2, stunde2, offen[i]) &&
                                  !gesperrt(offen[i].lehrer, tag2, stunde2) &&
                                  !belegt(plan, tag, stunde, getauscht) && !gesperrt(getauscht.lehrer, tag, stunde);
                if (!geht) {
                    dort = vorher;
                    continue;
                }
                setze(dort, offen[i].lehrer, offen[i].fach, offen[i].raum);
                setze(plan.slot(tag, stunde, spalte), getauscht.lehrer, getauscht.fach, getauscht.raum);
                // Erased only after both setze calls have copied its strings. When no swap works,
                // the gap stays empty and the lesson stays open.
                offen.erase(offen.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
    return false;
}

// Period by period and class by class, the first open lesson whose teacher
// and room are free, at most two of a subject a day (one for the small ones).
void verteile(plantyp& plan)
{
    // One open list per class, indexed k - 1. The first pass below places lessons period by
    // period, and the second fills the gaps by swapping.
    std::vector<std::vector<stunde_offen>> offen;
    for (int k = 1; k <= static_cast<int>(klassen.size()); ++k)
        offen.push_back(wochenstunden(k));
    for (int tag = 1; tag <= schultage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde)
            for (int k = 1; k <= static_cast<int>(klassen.size()); ++k) {
                if (stunde > letzte_stunde(klassen[static_cast<std::size_t>(k - 1)].jahrgang, tag))
                    continue;
                auto& liste = offen[static_cast<std::size_t>(k - 1)];
                // The search starts at a point that shifts with day, period and class, so subjects
                // spread over the week rather than coming in stundentafel order. For 5a on Monday
                // period 1 this is (7 + 3 + 1) % 30 = 11, the second En lesson. Because lessons
                // equal periods, at least one lesson is open whenever a period is visited, so the
                // modulo never divides by zero.
                const std::size_t start = static_cast<std::size_t>(tag * 7 + stunde * 3 + k) % liste.size();
                // streng 1 keeps the daily limit, and streng 0 drops it when no lesson fits
                // otherwise; teacher, room and blocked periods are checked in both.
                for (int streng = 1; streng >= 0; --streng) {
                    auto passt = [&](const stunde_offen& s) {
                        // Two a day for De, Ma, En, Fr and Re, which have no own room and are not
                        // Ge or Ek. One a day for Ge, Ek and every subject with its own room, Sp
                        // included.
                        const int hoechstens = fach(s.fach).raum[0] == 0 && s.fach != "Ge" && s.fach != "Ek" ? 2 : 1;
                        return !belegt(plan, tag, stunde, s) && !gesperrt(s.lehrer, tag, stunde) &&
                               (streng == 0 || am_tag(plan, tag, k, s.fach) < hoechstens);
                    };
                    // liste.size() means none found; the loop stops at the first match counted
                    // from start.
                    std::size_t gefunden = liste.size();
                    for (std::size_t i = 0; i < liste.size() && gefunden == liste.size(); ++i)
                        if (passt(liste[(start + i) % liste.size()]))
                            gefunden = (start + i) % liste.size();
                    if (gefunden == liste.size())
                        continue;
                    const stunde_offen& s = liste[gefunden];
                    setze(plan.linke_stunde(tag, stunde, k), s.lehrer, s.fach, s.raum);
                    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(gefunden));
                    break;
                }
            }
    // Periods past the class's last one are not gaps; a gap fuelle_luecke cannot close stays
    // empty.
    for (int k = 1; k <= static_cast<int>(klassen.size()); ++k)
        for (int tag = 1; tag <= schultage; ++tag)
            for (int stunde = 1; stunde <= letzte_stunde(klassen[static_cast<std::size_t>(k - 1)].jahrgang, tag);
                 ++stunde)
                if (plan.linke_stunde(tag, stunde, k).leer())
                    fuelle_luecke(plan, tag, stunde, k, offen[static_cast<std::size_t>(k - 1)]);
}

// The Monday's deliberate slips, one of each kind the grid marks, and a few
// lessons that may be dropped for a substitution.
void markiere_montag(plantyp& plan)
{
    // Period 2: the teacher of 5a is placed in 6b as well.
    plan.slot(1, 2, 7).lehrer.assign(plan.slot(1, 2, 1).lehrer.text());
    // Period 4: 8b is put into the room of 8a.
    plan.slot(1, 4, 15).raum.assign(plan.slot(1, 4, 13).raum.text());
    // Period 4: Fischer, who is not available then, teaches music in 5b.
    setze(plan.slot(1, 4, 3), "Fi", "Mu", "Mu");
    // Period 5: a new colleague who has no card yet.
    plan.slot(1, 5, 9).lehrer.assign("Sm");
    // Sets the droppable mark in period 6 of the left column for 5a and 5b on Monday, 6a on
    // Tuesday, 7b on Wednesday, and 8a and 8b on Friday. Only the first character of the ' ' that
    // setze left is replaced.
    for (const auto& [tag, stunde, spalte] : std::vector<std::array<int, 3>>{
             {1, 6, 1}, {1, 6, 3}, {2, 6, 5}, {3, 6, 11}, {5, 6, 13}, {5, 6, 15}})
        plan.slot(tag, stunde, spalte).verzichtbar.chars[0] = 'v';
}

// A second, parallel lesson: 8a's religion lessons have philosophy beside
// them, given by the first teacher free in that period.
void teile_religion(plantyp& plan)
{
    for (int tag = 1; tag <= schultage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde) {
            // Column 13 is 8a's left column, so this finds its Re lessons; the philosophy goes in
            // column 14 beside it.
            if (plan.slot(tag, stunde, 13).fach.text() != "Re")
                continue;
            // Staff are tried in kollegium order, and the first teacher free in that period takes
            // the lesson; with nobody free, column 14 stays empty. Room 205 is not given to any
            // other lesson, so the teacher decides.
            for (const person& p : kollegium()) {
                const stunde_offen pl{"Pl", ansi(p.kuerzel2), "205"};
                // Entries with no kuerzel2 are not teachers and are skipped.
                if (!pl.lehrer.empty() && !belegt(plan, tag, stunde, pl) && !gesperrt(pl.lehrer, tag, stunde)) {
                    setze(plan.slot(tag, stunde, 14), pl.lehrer, pl.fach, pl.raum);
                    break;
                }
            }
        }
}

void setze_klassen_und_zeiten(plantyp& plan)
{
    for (int k = 1; k <= static_cast<int>(klassen.size()); ++k) {
        const klasse_info& kl = klassen[static_cast<std::size_t>(k - 1)];
        model::klassentyp& eintrag = plan.klasse(k);
        eintrag.klasse.assign(kl.name);
        // The class teacher is the person whose klassenlehrer names the class; the list has one
        // for each of the eight classes.
        for (const person& p : kollegium())
            if (std::string_view(p.klassenlehrer) == kl.name)
                eintrag.klassenlehrer.assign(ansi(p.kuerzel2));
        eintrag.klassenraum.assign(kl.raum);
        // Matches the stundentafel sums, 30 and 32.
        eintrag.wochenstunden.assign(kl.jahrgang <= 6 ? "30" : "32");
    }
    static constexpr std::array<std::array<const char*, 2>, 9> zeiten = {{{"7.45", "8.30"},
                                                                           {"8.35", "9.20"},
                                                                           {"9.40", "10.25"},
                                                                           {"10.30", "11.15"},
                                                                           {"11.35", "12.20"},
                                                                           {"12.25", "13.10"},
                                                                           {"13.40", "14.25"},
                                                                           {"14.30", "15.15"},
                                                                           {"15.20", "16.05"}}};
    // zeiten is indexed by stunde - 1, one begin and end time per period.
    for (int stunde = 1; stunde <= model::stunden; ++stunde) {
        plan.zeit(stunde).beginn.assign(zeiten[static_cast<std::size_t>(stunde - 1)][0]);
        plan.zeit(stunde).ende.assign(zeiten[static_cast<std::size_t>(stunde - 1)][1]);
    }
}

// A teacher's hours: the lessons the plan gives them in the week.
int stunden_von(const plantyp& plan, std::string_view lehrer)
{
    // Counts every column, so philosophy lessons in 8a's second column and the Monday slips count
    // as well.
    int anzahl = 0;
    for (int tag = 1; tag <= model::tage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde)
            for (int spalte = 1; spalte <= model::spalten; ++spalte)
                anzahl += plan.slot(tag, stunde, spalte).lehrer.text() == lehrer ? 1 : 0;
    return anzahl;
}

// "h.albers@schule.example": umlauts spelt out, all small letters.
std::string mailadresse(const person& p)
{
    // Works on the UTF-8 names before conversion, so each umlaut is matched over all its bytes and
    // i skips the rest of them. Only A to Z are lowered, by adding 32; for example, A.Müß becomes
    // a.muess.
    std::string name = std::string(p.vorname).substr(0, 1) + "." + p.nachname;
    std::string mail;
    for (std::size_t i = 0; i < name.size(); ++i) {
        static constexpr std::array<std::array<std::string_view, 2>, 5> umlaute = {
            {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ö", "oe"}, {"ß", "ss"}}};
        const auto umlaut = std::find_if(umlaute.begin(), umlaute.end(), [&](const auto& u) {
            return std::string_view(name).substr(i, u[0].size()) == u[0];
        });
        if (umlaut != umlaute.end()) {
            mail += (*umlaut)[1];
            i += (*umlaut)[0].size() - 1;
        } else {
            mail += name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] + 32) : name[i];
        }
    }
    return mail + "@schule.example";
}

cardindex::karteikarte karte_von(const person& p, const plantyp& plan)
{
    cardindex::karteikarte k{};
    k.anrede.assign(ansi(p.anrede));
    k.titel.assign(ansi(p.titel));
    k.vorname.assign(ansi(p.vorname));
    k.nachname.assign(ansi(p.nachname));
    k.strasse.assign(ansi(p.strasse));
    k.plz.assign("28195");
    k.ort.assign("Velmstedt");
    k.geburtsdatum.assign(p.geburtsdatum);
    k.geschlecht.assign(ansi(std::string_view(p.anrede) == "Frau" ? "weiblich" : "männlich"));
    k.telefon.assign(p.telefon);
    k.email.assign(mailadresse(p));
    k.funktion.assign(ansi(p.funktion));
    const std::string kuerzel = ansi(p.kuerzel2);
    // A card counts as a teacher's card exactly when kuerzel2 is set; only then are the teaching
    // fields filled.
    k.ist_lehrer = kuerzel.empty() ? 0 : 1;
    if (k.ist_lehrer == 1) {
        k.klassenlehrer_1.assign(p.klassenlehrer);
        k.pflichtstunden.assign(p.pflichtstunden);
        // Reads the finished plan, so the cards must be made after baue_demo_schule has placed
        // every lesson.
        k.unterrichtsstunden.assign(std::to_string(stunden_von(plan, kuerzel)));
        k.faecher.assign(ansi(p.faecher));
        k.kuerzel2.assign(kuerzel);
        k.kuerzel4.assign(p.kuerzel4);
        k.einsatzstatus.assign("aktiv");
        k.staatsangehoerigkeit.assign("deutsch");
        k.stammschule.assign("104711");
        k.statistik_relevant.assign("ja");
    } else {
        k.statistik_relevant.assign("nein");
    }
    k.rechtsverhaeltnis.assign(p.rechtsverhaeltnis);
    k.beschaeftigungsart.assign(p.beschaeftigungsart);
    for (const auto& [tag, stunde] : p.gesperrt)
        k.gesperrt[tag - 1][stunde - 1] = 1;
    return k;
}

// The fourteen subjects, then Pl, the code teile_religion places, and fö.
editor::namensliste namen_der_faecher()
{
    editor::namensliste liste;
    for (const fach_info& f : faecher())
        liste.push_back({f.kuerzel, ansi(f.name)});
    liste.push_back({"Pl", ansi("Praktische Philosophie")});
    liste.push_back({ansi("fö"), ansi("Förderunterricht")});
    return liste;
}

// The eight class rooms, then every other room code a lesson can get, including 205 for philosophy
// and tu and sw for sport.
editor::namensliste namen_der_raeume()
{
    editor::namensliste liste;
    for (const klasse_info& kl : klassen)
        liste.push_back({kl.raum, ansi("Klassenraum ") + kl.name});
    for (const auto& [kuerzel, name] : std::vector<std::array<const char*, 2>>{{"205", "Bibliothek"},
                                                                               {"Bio", "Biologieraum"},
                                                                               {"Ch", "Chemieraum"},
                                                                               {"Ph", "Physikraum"},
                                                                               {"Mu", "Musikraum"},
                                                                               {"Ku", "Kunstraum"},
                                                                               {"Inf", "Computerraum"},
                                                                               {"tu", "Turnhalle"},
                                                                               {"sw", "Schwimmhalle"}})
        liste.push_back({kuerzel, ansi(name)});
    return liste;
}

demo_schule baue_demo_schule()
{
    demo_schule schule;
    plantyp& plan = *schule.plan;
    // Every slot, including those no lesson reaches, starts with ' ' as its droppable mark.
    for (auto& tag : plan.stundenplan)
        for (auto& stunde : tag)
            for (auto& slot : stunde)
                slot.verzichtbar.assign(" ");
    setze_klassen_und_zeiten(plan);
    // Order matters: teile_religion needs verteile's Re lessons and its occupancy, and
    // markiere_montag comes last so its slips and marks land on placed lessons and are not
    // overwritten.
    verteile(plan);
    teile_religion(plan);
    markiere_montag(plan);
    schule.faecher = namen_der_faecher();
    schule.raeume = namen_der_raeume();
    return schule;
}

} // namespace

void schreibe_demo_schule(const std::string& ordner)
{
    const demo_schule schule = baue_demo_schule();
    // One card buffer is refilled for each person and added with einfuegen, in kollegium order.
    cardindex::lehrertyp kartei;
    for (const person& p : kollegium()) {
        kartei.karte = karte_von(p, *schule.plan);
        kartei.einfuegen();
    }
    // The folder name is joined as text, so it must already end in '/'.
    kartei.speichern(ordner + "adresslehrdat.int");
    editor::schreibe_namensliste(ordner + std::string(editor::faecher_datei), schule.faecher);
    editor::schreibe_namensliste(ordner + std::string(editor::raum_datei), schule.raeume);
    model::speichere_plan(*schule.plan, ordner + plan_dateiname);
}

} // namespace demo
