/*
 * Tests the substitution plan for one absent teacher. vorschlaege_fuer sorts the free teachers of
 * the table into three proposal lines, kuerze_vorschlagszeile shortens such a line, and
 * drucke_vertretungsplan draws the portrait week grid with lessons, proposals, labels and footer.
 * The fixture builds each week through the shared week print support, whose plan, printer, options
 * and clock it uses, and keeps its own teacher table. Classes 5 and 6 are set up before every
 * case.
 */
#include "printing/absent_teacher_print.h"
#include "week_print_test_support.h"

namespace printing {
// Lets gtest show a failing proposal triple as its three lines in braces.
void PrintTo(const vertretungsvorschlaege& v, std::ostream* out)
{
    *out << "{" << v.erste << " | " << v.zweite << " | " << v.dritte << "}";
}
} // namespace printing

namespace {

using printing::vertretungsvorschlaege;

class AbsentTeacherPrint : public WeekPrintTest {
public: // the cases of the proposal table build their weeks through these
    using WeekPrintTest::unterricht;
    // Entries are indexed by number; only those set through lehrer carry a code, the rest stay
    // value-initialized.
    model::lehrertabelle_t tabelle{};

protected:
    // The case loop of the first test calls this again after clearing the plan, so it must do no
    // more than add the two classes.
    void SetUp() override
    {
        klasse(5, "5a"); // columns 9 and 10
        klasse(6, "6b"); // columns 11 and 12
    }

    void lehrer(int eintrag, std::string_view code) { tabelle[eintrag].kuerzel.assign(code); }

    // Defaults to class 5, the class whose lesson the absent teacher gives in the cases.
    vertretungsvorschlaege vorschlaege(int tag, int stunde, int klasse_nr = 5) const
    {
        return printing::vorschlaege_fuer(*plan, tabelle, tag, stunde, klasse_nr);
    }

    // The flag decides whether proposal lines are written into the slots.
    void drucke(bool mit_vorschlaegen, std::string_view code = "AB")
    {
        printing::drucke_vertretungsplan(drucker, *plan, tabelle, optionen, uhr, code, mit_vorschlaegen);
    }
};

// Each case: the candidate CD (entry 2 of the table) and what he does in the
// week; the absent teacher AB teaches 5a at Tuesday, period p.
TEST_F(AbsentTeacherPrint, EachFreeCandidateGoesOnExactlyOneLine)
{
    // A case: a name for the failure message, the period of the absent lesson, a function that
    // fills in CD's week, and the three expected lines.
    struct Fall {
        const char* name;
        int stunde;
        void (*woche)(AbsentTeacherPrint&, int stunde);
        vertretungsvorschlaege erwartet;
    };
    // The first line takes a free teacher with a lesson in the period right before or after on the
    // same day who also teaches the class in the week, the second one such a teacher who does not,
    // and the third any other free teacher; a lesson at the slot or a blocked byte of exactly 1
    // leaves him out, unless that lesson is dispensable.
    const Fall faelle[] = {
        {"no lessons at all", 4, [](AbsentTeacherPrint&, int) {}, {"", "", "CD"}},
        {"before, teaching 5a in the week", 4,
         [](AbsentTeacherPrint& t, int p) {
             t.unterricht(2, p - 1, 11, "CD");
             t.unterricht(5, 7, 10, "CD"); // the right column of 5a counts too
         },
         {"CD", "", ""}},
        {"a dispensable lesson before counts", 4,
         [](AbsentTeacherPrint& t, int p) {
             t.unterricht(2, p - 1, 11, "CD", "", "", true);
             t.unterricht(5, 7, 9, "CD");
         },
         {"CD", "", ""}},
        {"after in period 1", 1,
         [](AbsentTeacherPrint& t, int p) {
             t.unterricht(2, p + 1, 9, "CD");
         },
         {"CD", "", ""}},
        {"before, not teaching 5a", 4, [](AbsentTeacherPrint& t, int p) { t.unterricht(2, p - 1, 11, "CD"); },
         {"", "CD", ""}},
        {"a lesson on another day is neither before nor after", 4,
         [](AbsentTeacherPrint& t, int p) { t.unterricht(3, p - 1, 9, "CD"); }, {"", "", "CD"}},
        {"nothing after period 9 (not the next day's first)", 9,
         [](AbsentTeacherPrint& t, int) { t.unterricht(3, 1, 9, "CD"); }, {"", "", "CD"}},
        {"nothing before period 1 (not the day before's last)", 1,
         [](AbsentTeacherPrint& t, int) { t.unterricht(1, 9, 9, "CD"); }, {"", "", "CD"}},
        {"busy at the slot", 4, [](AbsentTeacherPrint& t, int p) { t.unterricht(2, p, 11, "CD"); }, {"", "", ""}},
        {"only a dispensable lesson at the slot", 4,
         [](AbsentTeacherPrint& t, int p) { t.unterricht(2, p, 11, "CD", "", "", true); }, {"", "", "CD"}},
        {"blocked at the slot", 4,
         [](AbsentTeacherPrint& t, int p) {
             // The blocked bytes are indexed by day minus one and period minus one, so [1][p-1] is
             // Tuesday at the absent period.
             t.tabelle[2].gesperrt[1][p - 1] = 1;
             t.unterricht(2, p - 1, 9, "CD");
         },
         {"", "", ""}},
        {"a blocked byte other than 1 does not block", 4,
         [](AbsentTeacherPrint& t, int p) { t.tabelle[2].gesperrt[1][p - 1] = 2; }, {"", "", "CD"}},
        {"a lesson of cd is not one of CD", 4, [](AbsentTeacherPrint& t, int p) { t.unterricht(2, p, 11, "cd"); },
         {"", "", "CD"}},
    };
    // One fixture object serves all cases, so plan and table are cleared and SetUp rerun before
    // each; without that, CD's lessons from the previous case would still count.
    for (const Fall& f : faelle) {
        *plan = model::plantyp{};
        tabelle = model::lehrertabelle_t{};
        SetUp();
        lehrer(2, "CD");
        // The absent lesson: AB teaches 5a in column 9 on Tuesday at the case's period.
        unterricht(2, f.stunde, 9, "AB", "De", "101");
        f.woche(*this, f.stunde);
        EXPECT_EQ(vorschlaege(2, f.stunde), f.erwartet) << f.name;
    }
}

TEST_F(AbsentTeacherPrint, TheTableIsWalkedInOrderEmptyCodesPassedOverDoublesTwice)
{
    // With only AB's lesson in the week, no other coded entry has an adjacent lesson, so all land
    // on the third line.
    unterricht(1, 2, 9, "AB", "De");
    lehrer(1, "EF");
    lehrer(3, "CD");
    lehrer(4, "EF");
    // AB's own lesson at the slot makes him busy like anyone else.
    lehrer(40, "AB"); // the absent teacher is not treated apart: busy here
    // Entries come out in table order 1, 3, 4 joined by slashes, and a code held by two entries is
    // listed twice.
    EXPECT_EQ(vorschlaege(1, 2), (vertretungsvorschlaege{"", "", "EF/CD/EF"}));

    // A dispensable mark on the slot's lesson frees AB, who joins the third line after the entries
    // before him.
    plan->slot(1, 2, 9).verzichtbar.assign("v");
    EXPECT_EQ(vorschlaege(1, 2), (vertretungsvorschlaege{"", "", "EF/CD/EF/AB"}))
        << "all his lessons there dispensable: he counts as free";
}

TEST(ProposalLine, DropsTheClosingSlashAndShortensLongLines)
{
    struct Fall {
        const char* zeile;
        const char* ergebnis;
    };
    // A line keeps at most 17 characters once the closing slash is gone; a longer one keeps its
    // first 10 and last 7 and gets a closing '>', so "AB/CD/EF/GH/IJ/KL/MN" (20) becomes
    // "AB/CD/EF/G" plus "J/KL/MN>".
    const Fall faelle[] = {
        {"", ""},
        {"A/", "A"},
        {"AB/CD/EF/", "AB/CD/EF"},
        {"AB/CD/EF/GH/IJ/KL/", "AB/CD/EF/GH/IJ/KL"}, // 17 characters stay whole
        {"AB/CD/EF/GH/IJ/KL/MN/", "AB/CD/EF/GJ/KL/MN>"},
        {"ABC/CD/EF/GH/IJ/KL/", "ABC/CD/EF/H/IJ/KL>"}, // 18 characters are too many
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(printing::kuerze_vorschlagszeile(f.zeile), f.ergebnis) << f.zeile;
}

TEST_F(AbsentTeacherPrint, TheGridTheLabelsAndTheFooter)
{
    plan->zeit(1).beginn.assign("7.45");
    plan->zeit(1).ende.assign("8.30");
    // The job still comes out portrait, so the print sets its own orientation.
    drucker.set_orientation(ui::Orientation::landscape);
    // A wide pen left on the canvas must not reach the frame, which is drawn at width 1.
    drucker.canvas().pen.width = 5;
    drucke(true, "XY");

    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::portrait);
    erwarte_aufgeraeumt();
    const auto& ops = seite();
    ASSERT_FALSE(ops.empty());
    // The page is 700 by 1000: a 100-unit label column and six 100-unit day columns, a 100-unit
    // heading and nine 100-unit period rows, with the footer below 1000.
    EXPECT_TRUE(rechteck(0, 0, 700, 1000));
    EXPECT_EQ(ops[0].pen.width, 1);
    EXPECT_TRUE(ops[0].brush.clear);
    EXPECT_EQ(linienbreiten(100, 0, 100, 1000), std::vector<int>{2});
    EXPECT_EQ(linienbreiten(700, 0, 700, 1000), std::vector<int>{2});
    EXPECT_EQ(linienbreiten(0, 1000, 700, 1000), std::vector<int>{2});
    EXPECT_EQ(linienbreiten(15, 125, 700, 125), std::vector<int>{1});
    EXPECT_EQ(linienbreiten(15, 975, 700, 975), std::vector<int>{1});
    EXPECT_EQ(von_art(ops, ui::DrawOp::Kind::line).size(), 7u + 10u + 18u);

    // Period p's number sits at y 100p + 45, day d's short name at x 100d + 40.
    EXPECT_EQ(text_bei(2, 145), "1");
    EXPECT_EQ(text_bei(2, 945), "9");
    EXPECT_EQ(text_bei(140, 15), "Mo");
    EXPECT_EQ(text_bei(640, 15), "Sa");
    EXPECT_EQ(text_bei(15, 102), "7.45");
    EXPECT_EQ(text_bei(15, 177), "8.30");
    EXPECT_EQ(groesse_bei(15, 177), 8);
    EXPECT_EQ(text_bei(15, 15), "XY");
    EXPECT_EQ(text_bei(15, 1050), "Vertretungsplan: XY");
    EXPECT_EQ(text_bei(400, 1050), "Stand: 14.12.2026");
    EXPECT_EQ(groesse_bei(400, 1050), 12);
    // Nine period numbers, six day names, two times of period 1, and the corner code, footer and
    // date.
    EXPECT_EQ(von_art(ops, ui::DrawOp::Kind::text).size(), 9u + 6u + 2u + 3u);

    drucker.jobs.clear();
    // Numbering from zero makes the first row's label 0.
    optionen.Stunden081 = true;
    drucke(false, "XY");
    EXPECT_EQ(text_bei(2, 145), "0");
}

TEST_F(AbsentTeacherPrint, LessonsAndProposalsInTheirSlots)
{
    lehrer(1, "CD");
    lehrer(2, "EF");
    // One lesson of AB covers 5a and 6b at Wednesday period 2, with different subjects and rooms.
    unterricht(3, 2, 9, "AB", "De", "101");  // Wednesday 2: 5a and 6b
    unterricht(3, 2, 11, "AB", "Ma", "102");
    unterricht(3, 1, 12, "CD");             // before; CD teaches only 6b
    unterricht(3, 3, 9, "EF");              // after; EF teaches 5a
    unterricht(4, 5, 1, "AB", "", "R7");    // a class without a name, no subject
    unterricht(5, 6, 19, "AB", "Sp", "TU"); // class 10 without a name, a subject

    drucke(true);
    // With the lesson in two classes the first class gets a trailing &, and the differing subjects
    // and rooms both print as ##.
    EXPECT_EQ(text_bei(305, 201), "5a&");
    EXPECT_EQ(text_bei(335, 201), "##");
    EXPECT_EQ(text_bei(365, 201), "##");
    EXPECT_EQ(groesse_bei(305, 201), 12);
    // Proposal lines start 27 units into the slot, 15 apart: EF on the first line, CD on the
    // second, the third empty.
    EXPECT_EQ(text_bei(302, 227), "EF") << "in class counts for 5a, the lesson's class";
    EXPECT_EQ(groesse_bei(302, 227), 8);
    EXPECT_EQ(text_bei(302, 242), "CD");
    EXPECT_EQ(text_bei(302, 257), "");

    // Class 1 has no name, yet the room still prints at x + 65 of the slot.
    EXPECT_EQ(text_bei(465, 501), "R7");
    EXPECT_TRUE(texte_bei(402, 557).empty()) << "no proposals without class and subject";
    EXPECT_EQ(text_bei(535, 601), "Sp");
    // Class 10's slot has a subject, so proposals are made; CD and EF have nothing that Friday and
    // share the third line.
    EXPECT_EQ(text_bei(502, 657), "CD/EF");
    EXPECT_TRUE(texte_bei(102, 157).empty()) << "no proposals where the teacher has no lesson";

    drucker.jobs.clear();
    // Without proposals no text falls between 25 and 75 units into any period row.
    drucke(false);
    EXPECT_EQ(text_bei(305, 201), "5a&");
    for (const auto& op : von_art(seite(), ui::DrawOp::Kind::text)) {
        const int x = op.x1 / skala, y = op.y1 / skala;
        if (x >= 100 && y >= 100 && y < 1000) {
            EXPECT_TRUE(y % 100 < 25 || y % 100 >= 75) << "a proposal line: " << op.text;
        }
    }
}

TEST_F(AbsentTeacherPrint, BothColumnsOfOneClassWithDifferentSubjects)
{
    unterricht(1, 1, 9, "AB", "De", "101");
    unterricht(1, 1, 10, "AB", "Ma", "101");
    drucke(false);
    EXPECT_EQ(text_bei(105, 101), "5a");
    // Two lessons of one class with different subjects print the class once, ## as subject and the
    // shared room.
    EXPECT_EQ(text_bei(135, 101), "##");
    EXPECT_EQ(text_bei(165, 101), "101");
}

} // namespace
