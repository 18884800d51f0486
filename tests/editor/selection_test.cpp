// The selection on the day grid: clicks, the advance and the scroll rule.
#include "editor/selection.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using namespace editor;

// The selection after clicks on the given cells (x, y in image pixels).
auswahl nach_klicks(std::initializer_list<std::pair<int, int>> klicks)
{
    // A fresh selection holds day 1, period 0, class 0, as the "lesson cell" case below shows in
    // its old cell {1, 0, 0}.
    auswahl a;
    for (const auto& [x, y] : klicks)
        a.klicke(maustaste::links, x, y);
    return a;
}

TEST(AuswahlTest, ClickTargetsPagesStatusAndRedraws)
{
    struct Fall {
        const char* name;
        auswahl vorher;
        maustaste taste;
        int x, y;
        klickfolge folge;
    };
    // Click (120, 230) gives cell {1, 3, 2} as {day, period, class}. The cases fit columns 50
    // pixels wide and period rows 75 high: x 120 falls in class 2 (x 100 to 150) and y 230 in
    // period 3 (y 225 to 300).
    const auswahl lesson_2_3 = nach_klicks({{120, 230}}); // class 2, period 3, Monday
    // Each left click on the corner moves the day on by one, so five clicks go from Monday to day
    // 6.
    const auswahl samstag = nach_klicks({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    // Header clicks set period or class to 0. Corner clicks change only the day: left goes on,
    // right goes back, other buttons keep it, and the day wraps between Saturday and Monday. x
    // 1200 would be class 24 and is held at 19.
    const Fall faelle[] = {
        {"lesson cell", {}, maustaste::links, 120, 230,
         {klickziel::stundenzelle, {1, 0, 0}, {1, 3, 2}, 3, 2, eingabeseite::plan}},
        {"right button selects too", lesson_2_3, maustaste::rechts, 449, 749,
         {klickziel::stundenzelle, {1, 3, 2}, {1, 9, 8}, 9, 8, eingabeseite::plan}},
        {"class header", lesson_2_3, maustaste::links, 260, 74,
         {klickziel::klassenkopf, {1, 3, 2}, {1, 0, 5}, 0, 5, eingabeseite::klassen}},
        {"period header", lesson_2_3, maustaste::andere, 49, 75,
         {klickziel::stundenkopf, {1, 3, 2}, {1, 1, 0}, 1, 0, eingabeseite::stunden}},
        {"x 990 is class 19, beyond it no class 20", {}, maustaste::links, 1200, 900,
         {klickziel::stundenzelle, {1, 0, 0}, {1, 9, 19}, 9, 19, eingabeseite::plan}},
        {"corner left: next day, the cell stays", lesson_2_3, maustaste::links, 10, 10,
         {klickziel::ecke, {1, 3, 2}, {2, 3, 2}, 0, 0, eingabeseite::leer}},
        {"corner left after Saturday: Monday", samstag, maustaste::links, 10, 10,
         {klickziel::ecke, {6, 0, 0}, {1, 0, 0}, 0, 0, eingabeseite::leer}},
        {"corner right on Monday: Saturday", {}, maustaste::rechts, 10, 10,
         {klickziel::ecke, {1, 0, 0}, {6, 0, 0}, 0, 0, eingabeseite::leer}},
        {"corner middle: same day", lesson_2_3, maustaste::andere, 10, 10,
         {klickziel::ecke, {1, 3, 2}, {1, 3, 2}, 0, 0, eingabeseite::leer}},
    };
    for (const Fall& f : faelle) {
        auswahl a = f.vorher;
        // klicke returns the whole click result, compared field by field; the selection must then
        // also hold the new cell.
        EXPECT_EQ(a.klicke(f.taste, f.x, f.y), f.folge) << f.name;
        EXPECT_EQ(a.zelle(), f.folge.neu) << f.name;
    }
    // The loop changed copies, so samstag still shows day 6.
    EXPECT_EQ(samstag.tag(), 6);
}

TEST(AuswahlTest, WhatIsSelected)
{
    const auswahl start;
    EXPECT_FALSE(start.stundenzelle_gewaehlt());
    EXPECT_FALSE(start.klasse_gewaehlt());
    EXPECT_FALSE(start.stunde_gewaehlt());

    // y 10 lies above period 1, so only the class is chosen.
    const auswahl kopf = nach_klicks({{260, 10}});
    EXPECT_TRUE(kopf.klasse_gewaehlt());
    EXPECT_FALSE(kopf.stunde_gewaehlt());
    EXPECT_FALSE(kopf.stundenzelle_gewaehlt());

    auswahl zelle = nach_klicks({{260, 160}});
    EXPECT_TRUE(zelle.stundenzelle_gewaehlt());
    // ist_gewaehlt takes period then class; the swapped pair must not match.
    EXPECT_TRUE(zelle.ist_gewaehlt(2, 5));
    EXPECT_FALSE(zelle.ist_gewaehlt(5, 2));
    zelle.zeige_tag(4); // a day tab keeps the cell
    EXPECT_EQ(zelle.zelle(), (rasterzelle{4, 2, 5}));
}

TEST(AuswahlTest, AdvanceGoesDownThenToTheNextClassAndStopsAtTheLast)
{
    struct Fall {
        int x, y;
        rasterzelle danach;
    };
    const Fall faelle[] = {
        {120, 230, {1, 4, 2}},  // period 3 -> 4
        {170, 700, {1, 1, 4}},  // period 9 of class 3 -> period 1 of class 4
        {990, 700, {1, 9, 19}}, // period 9 of class 19 stays
    };
    for (const Fall& f : faelle) {
        auswahl a = nach_klicks({{f.x, f.y}});
        const rasterzelle vorher = a.zelle();
        // weiter returns the cell it leaves, not the one it moves to.
        EXPECT_EQ(a.weiter(), vorher);
        EXPECT_EQ(a.zelle(), f.danach) << f.x << "," << f.y;
    }
}

TEST(AuswahlTest, ScrollBringsTheCellIntoViewWithOneCellBefore)
{
    struct Fall {
        const char* name;
        int x, y; // click selecting the cell
        sichtbereich sicht;
        sichtbereich ziel;
    };
    // With 50 by 75 cells the scroll target keeps one cell before the chosen one. Class 19 sends x
    // to 900, the start of class 18; class 2 sends x to 50. Period 9 sends y to 600, the top of
    // period 8. Period 3 ends at y 300, so a view 300 high holds it and one 299 high scrolls to
    // 150.
    const Fall faelle[] = {
        {"in view: stays", 120, 230, {0, 0, 785, 302}, {0, 0, 785, 302}},
        // Period 1 of class 4 with the grid scrolled to its bottom: back to the
        // top; class 4's column is in view, the horizontal position stays.
        {"above the view", 220, 100, {0, 450, 785, 302}, {0, 0, 785, 302}},
        {"below the view", 170, 700, {0, 0, 785, 302}, {0, 600, 785, 302}},
        {"right of the view", 990, 30, {0, 0, 785, 302}, {900, 0, 785, 302}},
        {"left of the view", 120, 30, {300, 0, 785, 302}, {50, 0, 785, 302}},
        {"just fits at the bottom", 120, 230, {0, 0, 785, 300}, {0, 0, 785, 300}},
        {"one pixel short", 120, 230, {0, 0, 785, 299}, {0, 150, 785, 299}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(nach_klicks({{f.x, f.y}}).scroll_ziel(f.sicht), f.ziel) << f.name;
}

TEST(AuswahlTest, StatusLineAndPageNames)
{
    plantyp plan;
    plan.klasse(5).klasse.assign("5a");
    optionen_t optionen;
    using zeile = std::array<std::string, 3>;
    // The arguments are day, period and class. Day 3 reads "Mi"; a period or class of 0 gives an
    // empty part.
    EXPECT_EQ(statuszeile(plan, optionen, 3, 3, 5), (zeile{"Mi", "3. Stunde", "Klasse: 5a"}));
    EXPECT_EQ(statuszeile(plan, optionen, 6, 0, 0), (zeile{"Sa", "", ""}));
    optionen.Stunden081 = true;
    // With Stunden081 the labels count from 0, so period 1 reads "0. Stunde".
    EXPECT_EQ(statuszeile(plan, optionen, 1, 1, 0), (zeile{"Mo", "0. Stunde", ""}));

    EXPECT_STREQ(seitenname(eingabeseite::leer), "leer");
    EXPECT_STREQ(seitenname(eingabeseite::plan), "Plan");
    EXPECT_STREQ(seitenname(eingabeseite::klassen), "Klassen");
    EXPECT_STREQ(seitenname(eingabeseite::stunden), "Stunden");
}

} // namespace
