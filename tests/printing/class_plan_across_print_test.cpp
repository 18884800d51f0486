/*
 * Tests the landscape class plan. drucke_klassenplan_quer draws one page for one class with days
 * across and periods down, and quer_haelfte_von turns one lesson into the subject, teacher and
 * room texts of its slot or half. Long names come from the three lookups built in namen. When the
 * option is on, lessons of the class teacher are underlaid in yellow, which in a class without
 * class teacher means every half without a teacher.
 */
#include "printing/class_plan_across_print.h"
#include "week_print_test_support.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// Lookups as the name lists and the card index answer them: a long name
// where one is known, the abbreviation (a teacher: "[code]") otherwise.
printing::namensquellen namen()
{
    // An unknown code comes back unchanged, or in square brackets when klammern is set, while an
    // empty code stays empty either way.
    const auto nachschlagen = [](std::map<std::string, std::string, std::less<>> liste, bool klammern) {
        return [liste = std::move(liste), klammern](std::string_view code) {
            const auto it = liste.find(code);
            if (it != liste.end())
                return it->second;
            return klammern && !code.empty() ? "[" + std::string(code) + "]" : std::string(code);
        };
    };
    // The order is subjects, rooms, teachers; only the teacher lookup brackets unknown codes, so
    // "XY" becomes "[XY]".
    return {nachschlagen({{"De", "Deutsch"}, {"Ma", "Mathematik"}}, false),
            nachschlagen({{"101", "Raum 101"}, {"TU", "Turnhalle"}}, false),
            nachschlagen({{"AB", "Abel"}, {"ME", "Meier"}}, true)};
}

class ClassPlanAcrossPrint : public WeekPrintTest {
protected:
    // Class 2 owns columns 3 (left) and 4 (right).
    static constexpr int k = 2, l = 3, r = 4;

    void drucke() { printing::drucke_klassenplan_quer(drucker, *plan, optionen, k, namen()); }

    // Yellow underlays by their logical corners.
    std::vector<std::array<int, 4>> gelbe() const
    {
        std::vector<std::array<int, 4>> result;
        for (const auto& op : unterlagen()) {
            // Any underlay that is not yellow fails here.
            EXPECT_EQ(op.brush.color, ui::colors::yellow);
            result.push_back({op.x1 / skala, op.y1 / skala, op.x2 / skala, op.y2 / skala});
        }
        return result;
    }
};

TEST_F(ClassPlanAcrossPrint, OneLandscapeJobWithTheGridAndTheTopLeftCell)
{
    klasse(k, "5a", "ME", "101");
    plan->zeit(1).beginn.assign("7.45");
    plan->zeit(1).ende.assign("8.30");
    drucke();

    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::landscape);
    erwarte_aufgeraeumt();
    const auto& ops = seite();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, ui::DrawOp::Kind::rectangle);
    EXPECT_EQ(ops[0].pen.width, 1);
    // The page is 1050 by 750: a 150-unit label column and six 150-unit day columns, a 75-unit
    // heading and nine 75-unit period rows.
    EXPECT_TRUE(rechteck(0, 0, 1050, 750));
    EXPECT_EQ(linienbreiten(150, 0, 150, 750), std::vector<int>{10});
    EXPECT_EQ(linienbreiten(1050, 0, 1050, 750), std::vector<int>{10});
    EXPECT_EQ(linienbreiten(0, 750, 1050, 750), std::vector<int>{10});
    EXPECT_EQ(linienbreiten(15, 100, 1050, 100), std::vector<int>{1});
    EXPECT_EQ(linienbreiten(15, 725, 1050, 725), std::vector<int>{1});
    // A short line at x 100 in the heading's second row divides class teacher from room.
    EXPECT_EQ(linienbreiten(100, 50, 100, 75), std::vector<int>{1});

    // Day d's full name sits at x 150d + 15, period p's number at y 75p + 26.
    EXPECT_EQ(text_bei(165, 15), "Montag");
    EXPECT_EQ(text_bei(915, 15), "Samstag");
    EXPECT_EQ(text_bei(2, 101), "1");
    EXPECT_EQ(text_bei(15, 77), "7.45");
    EXPECT_EQ(text_bei(15, 127), "8.30");
    EXPECT_EQ(text_bei(15, 15), "5a");
    EXPECT_EQ(text_bei(4, 53), "Meier");
    EXPECT_EQ(text_bei(104, 53), "Raum 101");
    EXPECT_EQ(groesse_bei(104, 53), 8);

    // An empty week of a class with a class teacher: nothing in the slots.
    for (const auto& op : von_art(ops, ui::DrawOp::Kind::text))
        EXPECT_FALSE(op.x1 >= 150 * skala && op.y1 >= 75 * skala) << op.text;
    // With a class teacher set, an empty slot is not his lesson and gets no underlay.
    EXPECT_TRUE(unterlagen().empty());
}

TEST_F(ClassPlanAcrossPrint, HalvesInLongNames)
{
    klasse(1, "5a", "ME");
    klasse(2, "5a");
    const model::klassentyp& mit = plan->klasse(1);
    const model::klassentyp& ohne = plan->klasse(2);
    struct Fall {
        const model::klassentyp* klasse;
        const char* lehrer;
        const char* fach;
        const char* raum;
        bool des_klassenlehrers;
        const char* fachtext;
        const char* lehrertext;
        const char* raumtext;
    };
    // Unknown subjects stay as codes, a teacher without subject gives the bracketed dotted text,
    // codes compare case-sensitively so "me" is not ME, and the class teacher's lesson names no
    // teacher; in a class without class teacher an empty lesson counts as his.
    const Fall faelle[] = {
        {&mit, "AB", "De", "101", false, "Deutsch", "Abel", "Raum 101"},
        {&mit, "AB", "", "", false, "[..................]", "Abel", ""},
        {&mit, "", "Ma", "TU", false, "Mathematik", "", "Turnhalle"},
        {&mit, "ME", "Ku", "R7", true, "Ku", "", "R7"},
        {&mit, "me", "De", "", false, "Deutsch", "[me]", ""},
        {&mit, "XY", "De", "", false, "Deutsch", "[XY]", ""},
        {&ohne, "", "", "", true, "", "", ""},
        {&ohne, "AB", "De", "", false, "Deutsch", "Abel", ""},
    };
    for (const Fall& f : faelle) {
        model::stundentyp s{};
        s.lehrer.assign(f.lehrer);
        s.fach.assign(f.fach);
        s.raum.assign(f.raum);
        const auto h = printing::quer_haelfte_von(s, *f.klasse, namen());
        SCOPED_TRACE(std::string(f.lehrer) + "/" + f.fach);
        EXPECT_EQ(h.des_klassenlehrers, f.des_klassenlehrers);
        EXPECT_EQ(h.fach, f.fachtext);
        EXPECT_EQ(h.lehrer, f.lehrertext);
        EXPECT_EQ(h.raum, f.raumtext);
    }
}

TEST_F(ClassPlanAcrossPrint, SingleSlotTheClassTeachersLessonIsUnderlaidAndNamesNoTeacher)
{
    klasse(k, "5a", "ME", "101");
    unterricht(1, 1, l, "ME", "De", "101");
    unterricht(1, 2, l, "AB", "Ma", "TU");
    drucke();

    // The underlay sits one unit inside the Monday period 1 slot (150..300, 75..150) and covers
    // only its top 25 units, the subject line.
    EXPECT_EQ(gelbe(), (std::vector<std::array<int, 4>>{{151, 76, 299, 99}}));
    // Single layout: subject at +1 in size 12, teacher at +28 and room at +53 in size 10, all at x
    // + 15.
    EXPECT_EQ(text_bei(165, 76), "Deutsch");
    EXPECT_EQ(groesse_bei(165, 76), 12);
    EXPECT_TRUE(texte_bei(165, 103).empty());
    EXPECT_EQ(text_bei(165, 128), "Raum 101");
    EXPECT_EQ(groesse_bei(165, 128), 10);
    EXPECT_EQ(text_bei(165, 151), "Mathematik");
    EXPECT_EQ(text_bei(165, 178), "Abel");
    EXPECT_EQ(groesse_bei(165, 178), 10);
    EXPECT_EQ(text_bei(165, 203), "Turnhalle");

    // The texts of the cell come after its underlay.
    const auto& ops = seite();
    std::size_t unterlage = 0, fach = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == ui::DrawOp::Kind::rectangle && !ops[i].brush.clear)
            unterlage = i;
        if (ops[i].kind == ui::DrawOp::Kind::text && ops[i].text == "Deutsch")
            fach = i;
    }
    // The solid underlay must be drawn first, or it would paint over the subject text.
    EXPECT_LT(unterlage, fach);

    drucker.jobs.clear();
    optionen.KlassenlehrerunterlegenAusdruck1 = false;
    drucke();
    EXPECT_TRUE(gelbe().empty());
}

TEST_F(ClassPlanAcrossPrint, WithoutAClassTeacherEveryHalfWithoutATeacherIsUnderlaid)
{
    klasse(k, "5a");
    unterricht(1, 1, l, "AB", "De");
    unterricht(1, 2, r, "", "", "101"); // split: left empty, right only a room
    unterricht(1, 3, l, "AB", "De");
    unterricht(1, 3, r, "", "Ma"); // split: right without teacher
    drucke();

    const auto g = gelbe();
    EXPECT_EQ(g.size(), 54u); // 51 empty single slots, both halves of period 2, the right half of period 3
    const auto hat = [&](std::array<int, 4> rect) { return std::find(g.begin(), g.end(), rect) != g.end(); };
    EXPECT_FALSE(hat({151, 76, 299, 99}));
    // A split slot underlays each half on its own, 151..224 and 226..299, leaving x 225 clear for
    // the dividing line.
    EXPECT_TRUE(hat({151, 151, 224, 174}));
    EXPECT_TRUE(hat({226, 151, 299, 174}));
    EXPECT_FALSE(hat({151, 226, 224, 249}));
    EXPECT_TRUE(hat({226, 226, 299, 249}));
    EXPECT_TRUE(hat({301, 76, 449, 99})) << "an empty slot counts as the class teacher's";
    // Without class teacher the corner cell prints no teacher.
    EXPECT_TRUE(texte_bei(4, 53).empty());
}

TEST_F(ClassPlanAcrossPrint, ARightLessonWithOnlyARoomSplitsTheSlot)
{
    klasse(k, "5a", "ME");
    unterricht(2, 1, l, "AB", "De", "101");
    unterricht(2, 1, r, "", "", "TU");
    drucke();

    // Split layout: texts at x + 4 of each half in size 8, at y +4, +29 and +54; here the right
    // half has only its room.
    EXPECT_EQ(text_bei(304, 79), "Deutsch");
    EXPECT_EQ(groesse_bei(304, 79), 8);
    EXPECT_EQ(text_bei(304, 104), "Abel");
    EXPECT_EQ(text_bei(304, 129), "Raum 101");
    EXPECT_TRUE(texte_bei(379, 79).empty());
    EXPECT_TRUE(texte_bei(379, 104).empty());
    EXPECT_EQ(text_bei(379, 129), "Turnhalle");
    EXPECT_EQ(groesse_bei(379, 129), 8);
    EXPECT_EQ(linienbreiten(375, 75, 375, 150), std::vector<int>{1});
    EXPECT_TRUE(texte_bei(315, 76).empty()) << "not the single layout";
}

TEST_F(ClassPlanAcrossPrint, PeriodsNumberedFromZero)
{
    optionen.Stunden081 = true;
    drucke();
    // Numbering from zero puts 8 on the ninth row.
    EXPECT_EQ(text_bei(2, 101), "0");
    EXPECT_EQ(text_bei(2, 701), "8");
}

} // namespace
