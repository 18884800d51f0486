// The side views below the day grid, drawn on the recording canvas.
#include "editor/class_tallies.h"
#include "model/class_tally.h"
#include "editor/hours_views.h"
#include "editor/side_views.h"
#include "editor/week_views.h"

#include "rtl/errors.h"
#include "ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace editor {
namespace {

using ui::DrawOp;
namespace farbe = ui::colors;

// Each test starts with an all-zero plan and teacher table, default options and an empty recording
// canvas.
class SideViewsTest : public ::testing::Test {
protected:
    plantyp plan{};
    lehrertabelle_t tabelle{};
    optionen_t opt;
    ui::RecordingCanvas c;

    // Overwrites all three fields of one slot, addressed as day, period and grid column. A
    // left-out subject or room becomes empty.
    void setze(int tag, int stunde, int spalte, std::string_view lehrer, std::string_view fach = "",
               std::string_view raum = "")
    {
        stundentyp& s = plan.slot(tag, stunde, spalte);
        s.lehrer.assign(lehrer);
        s.fach.assign(fach);
        s.raum.assign(raum);
    }
    // Class k owns grid columns 2k-1 and 2k; linke_spalte gives the first of them.
    void klasse(int k, std::string_view name, std::string_view wochenstunden = "")
    {
        plan.klasse(k).klasse.assign(name);
        plan.klasse(k).wochenstunden.assign(wochenstunden);
    }
    void eintrag(int i, std::string_view kuerzel, std::string_view soll = "")
    {
        tabelle[i].kuerzel.assign(kuerzel);
        tabelle[i].soll.assign(soll);
    }
};

// The non-empty texts drawn at one place, in drawing order.
std::vector<DrawOp> texte_bei(const ui::RecordingCanvas& c, int x, int y)
{
    // The views also draw empty texts, for example in empty period cells. Those are dropped here,
    // so only readable texts are left.
    std::vector<DrawOp> result;
    for (const DrawOp& t : c.texts_at(x, y))
        if (!t.text.empty())
            result.push_back(t);
    return result;
}

// What stays readable at one place: the last non-empty text drawn there.
std::string text_bei(const ui::RecordingCanvas& c, int x, int y)
{
    const auto texte = texte_bei(c, x, y);
    // A later text covers an earlier one at the same spot, so the last one is what is read. With
    // none, the result is an empty string.
    return texte.empty() ? std::string() : texte.back().text;
}

std::vector<DrawOp> linien_in(const ui::RecordingCanvas& c, ui::Color farbe)
{
    std::vector<DrawOp> result;
    for (const DrawOp& l : c.lines())
        if (l.pen.color == farbe)
            result.push_back(l);
    return result;
}

std::vector<DrawOp> rechtecke_in(const ui::RecordingCanvas& c, ui::Color farbe)
{
    std::vector<DrawOp> result;
    for (const DrawOp& r : c.rectangles())
        if (r.brush.color == farbe)
            result.push_back(r);
    return result;
}

// Endpoints must match exactly and in this order; a line drawn the other way does not match.
bool hat_linie(const ui::RecordingCanvas& c, int x1, int y1, int x2, int y2)
{
    const auto linien = c.lines();
    return std::any_of(linien.begin(), linien.end(),
                       [&](const DrawOp& l) { return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2; });
}

std::vector<int> ecken(const DrawOp& op) { return {op.x1, op.y1, op.x2, op.y2}; }

// Every view: first its blanking rectangle, white with a black outline, then
// texts in Arial 7 black (red only where a view says so) and last its grid,
// black and one pixel wide.
void erwarte_aufbau(const ui::RecordingCanvas& c, int leer_breite, int leer_hoehe, int gitterlinien)
{
    ASSERT_FALSE(c.ops.empty());
    const DrawOp& leer = c.ops.front();
    EXPECT_EQ(leer.kind, DrawOp::Kind::rectangle);
    EXPECT_EQ(ecken(leer), (std::vector<int>{0, 0, leer_breite, leer_hoehe}));
    EXPECT_EQ(leer.brush, (ui::Brush{farbe::white, false}));
    EXPECT_EQ(leer.pen, (ui::Pen{farbe::black, 1}));
    for (const DrawOp& t : c.texts()) {
        EXPECT_EQ(t.font.name, "Arial");
        EXPECT_EQ(t.font.size, 7);
    }
    // The last gitterlinien operations must all be black lines one pixel wide. With too few
    // operations the helper stops before indexing.
    ASSERT_GE(c.ops.size(), static_cast<std::size_t>(gitterlinien));
    for (auto op = c.ops.end() - gitterlinien; op != c.ops.end(); ++op) {
        EXPECT_EQ(op->kind, DrawOp::Kind::line);
        EXPECT_EQ(op->pen, (ui::Pen{farbe::black, 1}));
    }
}

// --- Teacher and room weeks ---------------------------------------------

TEST_F(SideViewsTest, WeekCellShowsTheClassOfTheFirstMatchOrTwoHashes)
{
    struct Fall {
        const char* name;
        std::vector<int> spalten; // columns holding "Mü" on Tuesday, period 3
        std::string erwartet;
    };
    // A match in a class without a name does not count. Two matches in the same period, even in
    // both columns of one class, give "##". Column 40 belongs to class 20.
    const Fall faelle[] = {
        {"one column", {5}, "6b"},
        {"right-hand column of a class", {6}, "6b"},
        {"two classes", {1, 7}, "##"},
        {"both columns of one class", {5, 6}, "##"},
        {"first match in a class without a name", {3, 7}, "7c"},
        {"nameless first match, then two more", {3, 5, 7}, "##"},
        {"class 20, beyond the grid", {40}, "9z"},
        {"nowhere", {}, ""},
    };
    for (const Fall& f : faelle) {
        // The fixture lives through all cases, so each case resets the plan before filling it.
        plan = plantyp{};
        klasse(1, "5a");
        klasse(3, "6b");
        klasse(4, "7c"); // class 2 (columns 3 and 4) has no name
        klasse(20, "9z");
        setze(2, 3, 2, "mü"); // case counts
        setze(2, 3, 8, "Müx"); // so does the length
        for (const int spalte : f.spalten)
            setze(2, 3, spalte, "Mü");
        // The arguments are plan, band, code, day and period. Here the day is Tuesday and the
        // period is 3.
        EXPECT_EQ(wochentext(plan, band::lehrer, "Mü", 2, 3), f.erwartet) << f.name;
    }
}

TEST_F(SideViewsTest, TeacherWeekLaysOutLabelsLessonsCodeAndGrid)
{
    klasse(3, "6b");
    setze(4, 2, 5, "Mü", "M", "101");
    // Day d takes x 20d to 20d+20 and period p takes y 15p to 15p+15. The lesson on day 4, period
    // 2 therefore shows its class at (80, 30).
    zeichne_lehrerwoche(c, plan, tabelle, opt, "Mü");

    // 17 grid lines: 7 vertical at x 20 to 140 and 10 horizontal at y 15 to 150; the blanking
    // rectangle draws the outer edge at 0.
    erwarte_aufbau(c, 140, 150, 17);
    for (int p = 1; p <= 9; ++p)
        EXPECT_EQ(text_bei(c, 2, 15 * p), std::to_string(p));
    const char* tage_erwartet[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (int d = 1; d <= 6; ++d)
        EXPECT_EQ(text_bei(c, 20 * d + 2, 1), tage_erwartet[d - 1]);
    EXPECT_EQ(text_bei(c, 80, 30), "6b");
    EXPECT_EQ(text_bei(c, 2, 1), "Mü");
    EXPECT_EQ(c.texts_at(20, 15).size(), 1u) << "every period's text is drawn, empty ones too";
    EXPECT_TRUE(linien_in(c, farbe::red).empty());
    EXPECT_TRUE(hat_linie(c, 20, 0, 20, 150));
    EXPECT_TRUE(hat_linie(c, 140, 0, 140, 150));
    EXPECT_TRUE(hat_linie(c, 0, 15, 140, 15));
    EXPECT_TRUE(hat_linie(c, 0, 150, 140, 150));
}

TEST_F(SideViewsTest, PeriodLabelsReadZeroToEightWithTheOption)
{
    opt.Stunden081 = true;
    zeichne_lehrerwoche(c, plan, tabelle, opt, "Mü");
    zeichne_raumwoche(c, plan, opt, "101");
    zeichne_klassenwoche(c, plan, opt, 1);
    for (int p = 1; p <= 9; ++p) {
        const auto texte = texte_bei(c, 2, 15 * p);
        // All three views put their period labels at (2, 15p), so each place holds three texts.
        ASSERT_EQ(texte.size(), 3u);
        for (const DrawOp& t : texte)
            EXPECT_EQ(t.text, std::to_string(p - 1));
    }
}

TEST_F(SideViewsTest, TeacherWeekCrossesTheBlockedPeriodsOfTheFirstMatchingEntry)
{
    klasse(1, "5a");
    setze(1, 2, 1, "Mü");
    eintrag(3, "Mü");
    eintrag(5, "Mü");
    tabelle[3].gesperrt[0][1] = 1; // Monday 2: teaches there
    tabelle[3].gesperrt[5][8] = 1; // Saturday 9: free there
    tabelle[5].gesperrt[2][3] = 1; // a later entry with the same code counts for nothing
    tabelle[3].gesperrt[1][1] = 2; // only the byte 1 blocks
    zeichne_lehrerwoche(c, plan, tabelle, opt, "Mü");

    // A cross spans the inner cell, x 20d+1 to 20d+19 and y 15p+1 to 15p+14, drawn as two
    // diagonals. Monday 2 gives (21, 31) to (39, 44); Saturday 9 gives (121, 136) to (139, 149).
    // gesperrt is indexed [day-1][period-1].
    const auto rot = linien_in(c, farbe::red);
    ASSERT_EQ(rot.size(), 4u);
    EXPECT_EQ(ecken(rot[0]), (std::vector<int>{21, 31, 39, 44}));
    EXPECT_EQ(ecken(rot[1]), (std::vector<int>{21, 44, 39, 31}));
    EXPECT_EQ(ecken(rot[2]), (std::vector<int>{121, 136, 139, 149}));
    EXPECT_EQ(ecken(rot[3]), (std::vector<int>{121, 149, 139, 136}));
    for (const DrawOp& l : rot)
        EXPECT_EQ(l.pen.width, 1);

    // The class name lies under its cross.
    const auto erstes_kreuz = std::find_if(c.ops.begin(), c.ops.end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::line && op.pen.color == farbe::red;
    });
    const auto klassenname = std::find_if(c.ops.begin(), c.ops.end(), [](const DrawOp& op) { return op.text == "5a"; });
    // The cross must come after the class name so that it lies on top of it.
    EXPECT_LT(klassenname - c.ops.begin(), erstes_kreuz - c.ops.begin());

    c.clear();
    zeichne_lehrerwoche(c, plan, tabelle, opt, "Ab"); // no entry holds it
    EXPECT_TRUE(linien_in(c, farbe::red).empty());
}

TEST_F(SideViewsTest, RoomWeekComparesRoomsAndNeverCrosses)
{
    klasse(2, "5b");
    // Day 3, period 5 is drawn at (60, 75); period 6, where "tu" is only a teacher, stays empty at
    // (60, 90).
    setze(3, 5, 3, "Mü", "M", "tu");
    setze(3, 6, 3, "tu", "M", "101"); // a teacher of that name is no room
    eintrag(1, "tu");
    tabelle[1].gesperrt[2][4] = 1;
    zeichne_raumwoche(c, plan, opt, "tu");

    erwarte_aufbau(c, 140, 150, 17);
    EXPECT_EQ(text_bei(c, 60, 75), "5b");
    EXPECT_EQ(text_bei(c, 60, 90), "");
    EXPECT_EQ(text_bei(c, 2, 1), "tu");
    // The room's table entry has a blocked period, yet no cross is drawn.
    EXPECT_TRUE(linien_in(c, farbe::red).empty());
}

// --- Class week ------------------------------------------------------------

TEST_F(SideViewsTest, ClassWeekShowsOneLessonOrTwoTeachers)
{
    klasse(2, "5b");
    setze(1, 1, 3, "Mü", "M");            // one lesson
    setze(1, 2, 3, "Mü", "M");            // two lessons
    setze(1, 2, 4, "Ab", "E");
    setze(1, 3, 3, "Mü", "M");            // right-hand column without teacher
    setze(1, 3, 4, "", "Ku", "102");
    setze(2, 4, 4, "Ab", "E");            // right-hand teacher only
    // Day d takes x 40d to 40d+40, split in halves that start at 40d+1 and 40d+21. One lesson
    // shows teacher then subject. Two teachers show both. A right-hand teacher alone keeps the
    // left half empty.
    zeichne_klassenwoche(c, plan, opt, 2);

    erwarte_aufbau(c, 280, 151, 17);
    EXPECT_EQ(text_bei(c, 2, 1), "5b");
    EXPECT_EQ(text_bei(c, 50, 1), "Mo");
    EXPECT_EQ(text_bei(c, 250, 1), "Sa");
    EXPECT_EQ(text_bei(c, 41, 15), "Mü");
    EXPECT_EQ(text_bei(c, 61, 15), "M");
    EXPECT_EQ(text_bei(c, 41, 30), "Mü");
    EXPECT_EQ(text_bei(c, 61, 30), "Ab");
    EXPECT_EQ(text_bei(c, 41, 45), "Mü");
    EXPECT_EQ(text_bei(c, 61, 45), "M");
    EXPECT_EQ(text_bei(c, 81, 60), "");
    EXPECT_EQ(text_bei(c, 101, 60), "Ab");

    std::vector<std::vector<int>> teiler;
    for (const DrawOp& l : c.lines())
        if (l.x1 % 40 == 20)
            teiler.push_back(ecken(l));
    // Only the two periods with a teacher in each column get the divider at 40d+20, here day 1,
    // period 2 and day 2, period 4.
    EXPECT_EQ(teiler, (std::vector<std::vector<int>>{{60, 30, 60, 45}, {100, 60, 100, 75}}));
    EXPECT_TRUE(hat_linie(c, 280, 0, 280, 150));
    EXPECT_TRUE(hat_linie(c, 0, 150, 280, 150));
}

TEST_F(SideViewsTest, ClassWithoutNameShowsAnEmptyCornerAndItsWeek)
{
    setze(6, 9, 1, "Mü", "M");
    zeichne_klassenwoche(c, plan, opt, 1);
    EXPECT_EQ(text_bei(c, 2, 1), "");
    // Day 6, period 9 is drawn at (241, 135) even though the class has no name.
    EXPECT_EQ(text_bei(c, 241, 135), "Mü");
    const auto listen = zaehle_klasse(plan, 1);
    EXPECT_EQ(listen.lehrer.platz(1).name.text(), "Mü");
}

// --- Tallies ---------------------------------------------------------------

TEST(Strichliste, TwentiethSlotCollectsEveryNameWithoutPlace)
{
    strichliste liste;
    for (int n = 1; n <= 25; ++n)
        liste.zaehle("T" + std::to_string(n));
    liste.zaehle("T3");
    liste.zaehle("T20");
    liste.zaehle("T24");

    // Slots 1 to 19 take the first nineteen names in order. Slot 20 keeps the first name that
    // found no place and counts every later one: T20 to T25 make six, and the repeats of T20 and
    // T24 make eight.
    for (int s = 1; s <= 19; ++s)
        EXPECT_EQ(liste.platz(s).name.text(), "T" + std::to_string(s)) << s;
    EXPECT_EQ(liste.platz(3).anzahl, 2);
    EXPECT_EQ(liste.platz(19).anzahl, 1);
    EXPECT_EQ(liste.platz(20).name.text(), "T20");
    EXPECT_EQ(liste.platz(20).anzahl, 8); // T20 to T25, T20 and T24 again
}

TEST_F(SideViewsTest, TalliesCountTeachersTwiceAndEqualSubjectsOnce)
{
    setze(1, 1, 1, "Mü", "M");
    // Class 1 holds columns 1 and 2; the lesson in column 3 belongs to class 2 and is left out.
    // Empty subjects are never counted.
    setze(1, 1, 2, "Mü", "M");  // same teacher counts 2, same subject 1
    setze(1, 2, 1, "Ab", "E");
    setze(1, 2, 2, "Cd", "F");  // two subjects count 1 each
    setze(2, 1, 1, "", "");
    setze(2, 1, 2, "", "Ku");   // right-hand subject with the left one empty
    setze(2, 2, 2, "", "E");    // subject without teacher
    setze(1, 1, 3, "Xy", "Ph"); // another class
    const auto listen = zaehle_klasse(plan, 1);

    const auto plaetze = [](const strichliste& l) {
        std::vector<std::pair<std::string, int>> result;
        // Reading stops at the first slot without a name or after strichplaetze slots.
        for (int s = 1; s <= strichplaetze && !l.platz(s).name.empty(); ++s)
            result.emplace_back(l.platz(s).name.str(), l.platz(s).anzahl);
        return result;
    };
    using Plaetze = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(plaetze(listen.lehrer), (Plaetze{{"Mü", 2}, {"Ab", 1}, {"Cd", 1}}));
    EXPECT_EQ(plaetze(listen.faecher), (Plaetze{{"M", 1}, {"E", 2}, {"F", 1}, {"Ku", 1}}));
}

TEST_F(SideViewsTest, TallyShowsTwoColumnsOfTenSlots)
{
    strichliste liste;
    for (int n = 1; n <= 20; ++n)
        liste.zaehle("L" + std::to_string(n));
    liste.zaehle("L11");
    liste.plaetze[4].name.clear(); // a free slot shows nothing
    // Slot s is drawn in column (s-1)/10, rows 15 high: its name at x 1 or 41 and its count at x
    // 20 or 60. Slot 5 is row 4, y 60.
    zeichne_strichliste(c, liste);

    erwarte_aufbau(c, 80, 151, 14);
    EXPECT_EQ(text_bei(c, 1, 0), "L1");
    EXPECT_EQ(text_bei(c, 20, 0), "1");
    EXPECT_EQ(text_bei(c, 1, 135), "L10");
    EXPECT_EQ(text_bei(c, 41, 0), "L11");
    EXPECT_EQ(text_bei(c, 60, 0), "2");
    EXPECT_EQ(text_bei(c, 41, 135), "L20");
    EXPECT_EQ(text_bei(c, 1, 60), "");
    // 38 texts: a name and a count for each of 19 slots. The cleared slot draws no text at all,
    // not even an empty one.
    EXPECT_EQ(c.texts().size(), 38u);
    EXPECT_TRUE(hat_linie(c, 0, 0, 0, 150));
    EXPECT_TRUE(hat_linie(c, 80, 0, 80, 150));
    EXPECT_TRUE(hat_linie(c, 0, 0, 80, 0));
    EXPECT_TRUE(hat_linie(c, 0, 150, 80, 150));
}

// --- "alle Klassen" --------------------------------------------------------

TEST_F(SideViewsTest, ClassHasALessonWhereEitherColumnHasATeacher)
{
    setze(1, 1, 3, "Mü");
    setze(1, 2, 4, "Ab");         // right-hand lesson only
    setze(1, 3, 3, "Mü");
    setze(1, 3, 4, "Ab");         // both columns: one period
    setze(1, 4, 3, "", "M", "1"); // no teacher
    setze(1, 5, 4, "", "E");
    // Class 2 has a teacher in periods 2 and 3, and in period 1 as well, so 3. Periods 4 and 5
    // hold only subjects.
    EXPECT_EQ(iststunden_der_klasse(plan, 2), 3);
    EXPECT_EQ(iststunden_der_klasse(plan, 1), 0);
}

TEST_F(SideViewsTest, AllClassesShowTargetsAndActualPeriodsOfNamedClasses)
{
    struct Fall {
        int k;
        const char* name;
        const char* soll;
        int stunden;
        bool gezeigt;
        ui::Color farbe;
    };
    const Fall faelle[] = {
        {1, "", "2", 3, false, farbe::black},   // no name: nothing shown
        {2, "5b", "", 3, true, farbe::black},   // no target: black
        {3, "5c", "3", 3, true, farbe::black},  // as planned
        {4, "5d", "3", 4, true, farbe::red},    // one more than planned
        {19, "9z", " 4", 2, true, farbe::black}, // the last visible column
    };
    for (const Fall& f : faelle) {
        klasse(f.k, f.name, f.soll);
        for (int p = 1; p <= f.stunden; ++p)
            setze(5, p, linke_spalte(f.k), "Mü");
    }
    zeichne_alle_klassen(c, plan);

    // The picture is 500 by 100, with 23 grid lines.
    erwarte_aufbau(c, 500, 100, 23);
    EXPECT_EQ(text_bei(c, 3, 35), "soll");
    EXPECT_EQ(text_bei(c, 3, 65), "ist");
    for (const Fall& f : faelle) {
        const int x = 25 * f.k + 3;
        EXPECT_EQ(text_bei(c, x, 5), f.name);
        if (!f.gezeigt) {
            EXPECT_TRUE(c.texts_at(x, 35).empty()) << f.k;
            EXPECT_TRUE(c.texts_at(x, 65).empty()) << f.k;
            continue;
        }
        EXPECT_EQ(text_bei(c, x, 35), f.soll) << f.k;
        const auto ist = texte_bei(c, x, 65);
        ASSERT_EQ(ist.size(), 1u) << f.k;
        EXPECT_EQ(ist[0].text, std::to_string(f.stunden));
        EXPECT_EQ(ist[0].font.color, f.farbe) << f.k;
    }
    // Only the actual row may be coloured.
    for (const DrawOp& t : c.texts()) {
        if (t.y1 != 65) {
            EXPECT_EQ(t.font.color, farbe::black) << t.text;
        }
    }
    EXPECT_TRUE(hat_linie(c, 500, 0, 500, 100));
    EXPECT_TRUE(hat_linie(c, 0, 90, 500, 90));
}

TEST_F(SideViewsTest, TargetThatIsNoNumberIsShownAndComparedWithNothing)
{
    klasse(1, "5a", "2");
    klasse(2, "5b", "1x");
    klasse(3, "5c", "0");
    for (int k = 1; k <= 3; ++k)
        setze(1, 1, linke_spalte(k), "Mü");
    zeichne_alle_klassen(c, plan); // no ConvertError: the view is drawn after every click
    // Class 2's text "1x" is shown as it stands. Its actual stays black, while class 3 with target
    // 0 and one period turns red.
    EXPECT_EQ(text_bei(c, 53, 35), "1x");
    ASSERT_EQ(texte_bei(c, 53, 65).size(), 1u);
    EXPECT_EQ(texte_bei(c, 53, 65)[0].font.color, farbe::black);
    ASSERT_EQ(texte_bei(c, 78, 65).size(), 1u); // the classes after it are drawn too
    EXPECT_EQ(texte_bei(c, 78, 65)[0].font.color, farbe::red);
    EXPECT_TRUE(hat_linie(c, 0, 90, 500, 90));
}

// --- "alle Lehrer" ---------------------------------------------------------

TEST_F(SideViewsTest, TeacherHoldingTwoColumnsCountsTheirPeriodOnce)
{
    setze(2, 5, 1, "Mü");
    setze(2, 5, 9, "Mü");
    setze(2, 6, 6, "Mü");
    setze(3, 1, 5, "Mü");
    setze(3, 1, 6, "Mü");
    setze(4, 4, 5, "mü");
    const lehrerbelegung belegung(plan);
    // The arguments are belegung, code, day 2, period 4 and class 3. Mü teaches in the distinct
    // periods (2, 5), (2, 6) and (3, 1), so ist is 3. "mü" differs in case and is not counted.
    // Period 3 is free, so davor is false; period 5 is taught, so danach is true.
    const lehrereinsatz einsatz = einsatz_von(belegung, "Mü", 2, 4, 3);
    EXPECT_EQ(einsatz.ist, 3);
    EXPECT_EQ(einsatz.in_klasse, 2); // both columns of class 3 in one period count once
    EXPECT_TRUE(einsatz.frei);
    EXPECT_FALSE(einsatz.davor);
    EXPECT_TRUE(einsatz.danach);
}

TEST_F(SideViewsTest, NeighbourPeriodsStayWithinTheDay)
{
    struct Fall {
        const char* name;
        int lehrer_tag, lehrer_stunde; // where the teacher teaches
        int tag, stunde;               // the drawn cell
        lehrereinsatz erwartet;
    };
    // Fields in order: ist, frei, davor, danach, in_klasse. Column 11 belongs to class 6, so
    // in_klasse is 0 for class 1. A lesson in another day's period next to the drawn one never
    // counts as a neighbour.
    const Fall faelle[] = {
        {"period 1 after the last period of the day before", 1, 9, 2, 1, {1, true, false, false, 0}},
        {"period 9 before the first period of the next day", 3, 1, 2, 9, {1, true, false, false, 0}},
        {"period before", 2, 4, 2, 5, {1, true, true, false, 0}},
        {"period after", 2, 6, 2, 5, {1, true, false, true, 0}},
        {"two periods away", 2, 7, 2, 5, {1, true, false, false, 0}},
        {"the drawn period itself", 2, 5, 2, 5, {1, false, false, false, 0}},
    };
    for (const Fall& f : faelle) {
        plan = plantyp{};
        setze(f.lehrer_tag, f.lehrer_stunde, 11, "Mü");
        EXPECT_EQ(einsatz_von(lehrerbelegung(plan), "Mü", f.tag, f.stunde, 1), f.erwartet) << f.name;
    }
}

TEST_F(SideViewsTest, AllTeachersShowCodesTargetsActualsBoxesAndClassPeriods)
{
    klasse(2, "5b");
    const int tag = 3, stunde = 4, k = 2;
    // Entry i is drawn at x 25i+3: its code at y 0, target at y 15, actual at y 30 and class
    // periods at y 45. A box fills x 25i+1 to 25i+25, y 46 to 59.
    eintrag(1, "Fr", "20");  // free, teaches right before: lime box, 1 period in the class
    setze(tag, stunde - 1, 3, "Fr");
    eintrag(2, "Ge", "1");   // free, teaches elsewhere: yellow box, none in the class, red actual
    setze(1, 1, 7, "Ge");
    setze(1, 2, 7, "Ge");
    eintrag(3, "Bu", "");    // holds the drawn period: no box, class periods on white
    setze(tag, stunde, 4, "Bu");
    setze(1, 1, 3, "Bu");
    eintrag(4, "");          // empty code: column left blank
    tabelle[4].soll.assign("7");
    eintrag(5, "Na");        // free, teaches right after: lime box
    setze(tag, stunde + 1, 20, "Na");
    // The same canvas serves as both pictures, which is enough for entries up to 19.
    zeichne_alle_lehrer(c, c, plan, tabelle, tag, stunde, k);

    EXPECT_EQ(text_bei(c, 3, 15), "soll");
    EXPECT_EQ(text_bei(c, 3, 30), "ist");
    EXPECT_EQ(text_bei(c, 3, 45), "5b");

    const auto lime = rechtecke_in(c, farbe::lime);
    ASSERT_EQ(lime.size(), 2u);
    EXPECT_EQ(ecken(lime[0]), (std::vector<int>{26, 46, 50, 59}));
    EXPECT_EQ(ecken(lime[1]), (std::vector<int>{126, 46, 150, 59}));
    EXPECT_EQ(lime[0].pen.color, farbe::lime);
    const auto gelb = rechtecke_in(c, farbe::yellow);
    ASSERT_EQ(gelb.size(), 1u);
    EXPECT_EQ(ecken(gelb[0]), (std::vector<int>{51, 46, 75, 59}));
    EXPECT_EQ(gelb[0].pen.color, farbe::yellow);

    const auto fr = texte_bei(c, 28, 45);
    ASSERT_EQ(fr.size(), 1u);
    EXPECT_EQ(fr[0].text, "1");
    // Fr teaches day 3, period 3 in column 3 of class 2, so its class number 1 is drawn on the
    // lime box.
    EXPECT_EQ(fr[0].brush.color, farbe::lime);
    EXPECT_TRUE(texte_bei(c, 53, 45).empty()) << "nothing in the class: no number";
    const auto bu = texte_bei(c, 78, 45);
    ASSERT_EQ(bu.size(), 1u);
    // Bu has two periods in class 2 (columns 4 and 3) and no box, so its number is drawn on white.
    EXPECT_EQ(bu[0].text, "2");
    EXPECT_EQ(bu[0].brush.color, farbe::white);

    EXPECT_EQ(text_bei(c, 28, 0), "Fr");
    EXPECT_EQ(text_bei(c, 28, 15), "20");
    EXPECT_EQ(texte_bei(c, 28, 30).at(0).font.color, farbe::black);
    EXPECT_EQ(texte_bei(c, 53, 30).at(0).text, "2");
    // Ge has target 1 and two periods, so its actual is red.
    EXPECT_EQ(texte_bei(c, 53, 30).at(0).font.color, farbe::red);
    EXPECT_EQ(texte_bei(c, 78, 30).at(0).font.color, farbe::black);
    EXPECT_TRUE(c.texts_at(103, 15).empty());

    // After drawing, the pen, brush and font are black, white and black again.
    const DrawOp& letzte = c.ops.back();
    EXPECT_EQ(letzte.pen, (ui::Pen{farbe::black, 1}));
    EXPECT_EQ(c.brush.color, farbe::white);
    EXPECT_EQ(c.font.color, farbe::black);
}

TEST_F(SideViewsTest, EntriesSplitAcrossBothPicturesAndStopAt38)
{
    for (int i = 1; i <= lehrer_anzahl; ++i)
        eintrag(i, "L" + std::to_string(i));
    ui::RecordingCanvas bild11;
    zeichne_alle_lehrer(c, bild11, plan, tabelle, 1, 1, 1);

    // 500 by 61 with 24 grid lines in each picture. Entries 1 to 19 go to the first picture and 20
    // to 38 to the second, each at x 25(i-19)+3; entries 39 and 40 are never drawn.
    erwarte_aufbau(c, 500, 61, 24);
    erwarte_aufbau(bild11, 500, 61, 24);
    EXPECT_EQ(text_bei(c, 28, 0), "L1");
    EXPECT_EQ(text_bei(c, 478, 0), "L19");
    EXPECT_EQ(text_bei(bild11, 28, 0), "L20");
    EXPECT_EQ(text_bei(bild11, 478, 0), "L38");
    for (const ui::RecordingCanvas* bild : {&c, &bild11}) {
        for (const DrawOp& t : bild->texts())
            EXPECT_TRUE(t.text != "L39" && t.text != "L40") << t.text;
    }
    // Nobody teaches in the empty plan, so all 19 entries on the second picture get the yellow
    // box.
    EXPECT_EQ(rechtecke_in(bild11, farbe::yellow).size(), 19u);
    EXPECT_TRUE(hat_linie(c, 500, 0, 500, 60));
    EXPECT_TRUE(hat_linie(bild11, 0, 0, 500, 0));
    EXPECT_TRUE(hat_linie(bild11, 0, 45, 500, 45));
}

TEST_F(SideViewsTest, TeacherTargetThatIsNoNumberIsShownAndComparedWithNothing)
{
    eintrag(1, "Mü", "0");
    eintrag(2, "Ab", "ab");
    eintrag(3, "Cd", "0");
    setze(2, 2, 1, "Mü");
    setze(2, 2, 3, "Ab");
    setze(2, 2, 5, "Cd");
    zeichne_alle_lehrer(c, c, plan, tabelle, 1, 1, 1);
    // Entry 2's target "ab" is shown as it stands with a black actual. Entry 3 after it, with
    // target 0 and one period, is still compared and drawn red.
    EXPECT_EQ(text_bei(c, 53, 15), "ab");
    ASSERT_EQ(texte_bei(c, 53, 30).size(), 1u);
    EXPECT_EQ(texte_bei(c, 53, 30)[0].font.color, farbe::black);
    ASSERT_EQ(texte_bei(c, 78, 30).size(), 1u);
    EXPECT_EQ(texte_bei(c, 78, 30)[0].font.color, farbe::red);
    EXPECT_TRUE(hat_linie(c, 0, 45, 500, 45));
}

TEST_F(SideViewsTest, ViewsOfCellsOutsideThePlanDrawNothing)
{
    // Class 0 or 21, day 7, period 10 and class 0 each lie outside the plan. None of the calls may
    // draw anything on the shared canvas.
    zeichne_klassenwoche(c, plan, opt, 0);
    zeichne_klassenwoche(c, plan, opt, 21);
    zeichne_alle_lehrer(c, c, plan, tabelle, 7, 1, 1);
    zeichne_alle_lehrer(c, c, plan, tabelle, 1, 10, 1);
    zeichne_alle_lehrer(c, c, plan, tabelle, 1, 1, 0);
    EXPECT_TRUE(c.ops.empty());
    EXPECT_EQ(wochentext(plan, band::lehrer, "", 0, 1), "");
    // Class 21 is counted as having no teachers at all.
    EXPECT_EQ(zaehle_klasse(plan, 21).lehrer.platz(1).anzahl, 0);
}

TEST(KuerzelSchluessel, EqualTextsGiveEqualNumbers)
{
    ShortString<4> feld{};
    feld.assign("Müll");
    feld.assign("Ab"); // the bytes behind the length stay and must not count
    // The key depends on the bytes up to the length and on the length itself: an added NUL or an
    // eighth character changes it, and so does case.
    EXPECT_EQ(kuerzel_schluessel(feld), kuerzel_schluessel("Ab"));
    EXPECT_NE(kuerzel_schluessel("Ab"), kuerzel_schluessel("ab"));
    EXPECT_NE(kuerzel_schluessel("A"), kuerzel_schluessel(std::string_view("A\0", 2)));
    EXPECT_NE(kuerzel_schluessel(""), kuerzel_schluessel(std::string_view("\0", 1)));
    EXPECT_NE(kuerzel_schluessel("Abcdefgh"), kuerzel_schluessel("Abcdefg"));
}

} // namespace
} // namespace editor
