// Option items, day tabs and the window layout of the main window.
#include "main_window_fixture.h"

#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace {

// No plan is made in SetUp, so each test calls neuer_plan itself where it needs one.
class OptionsTest : public MainWindowTest {};

TEST_F(OptionsTest, ItemsStartTickedButTheZeroBasedPeriods)
{
    for (QAction* item : {form->Lehrereinsatz1, form->Raumnutzung1, form->Klassenplananz1, form->RaumLehrerplananz1,
                          form->Statistikanz1, form->Lehrereinsatzanz1, form->Sporthalle1, form->Schwimmen1,
                          form->Foerder1, form->KlassenlehrerunterlegenAusdruck1})
        EXPECT_TRUE(item->isChecked()) << item->text().toStdString();
    // Every option starts ticked except the zero-based period numbering.
    EXPECT_FALSE(form->Stunden081->isChecked());
}

// Pairs a menu action of the window with its flag in the session through member pointers, so one
// loop covers every option.
struct OptionCase {
    QAction* editor::TForm1::*item;
    bool model::optionen_t::*tick;
    bool shows_empty_page; // the options that redraw the grid end on the page "leer"
};

TEST_F(OptionsTest, EachItemFlipsItsTickAndTheModelFollows)
{
    const std::vector<OptionCase> cases = {
        {&editor::TForm1::Lehrereinsatz1, &model::optionen_t::Lehrereinsatz1, true},
        {&editor::TForm1::Raumnutzung1, &model::optionen_t::Raumnutzung1, true},
        {&editor::TForm1::Stunden081, &model::optionen_t::Stunden081, true},
        {&editor::TForm1::Klassenplananz1, &model::optionen_t::Klassenplananz1, false},
        {&editor::TForm1::RaumLehrerplananz1, &model::optionen_t::RaumLehrerplananz1, false},
        {&editor::TForm1::Statistikanz1, &model::optionen_t::Statistikanz1, false},
        {&editor::TForm1::Lehrereinsatzanz1, &model::optionen_t::Lehrereinsatzanz1, false},
        {&editor::TForm1::Sporthalle1, &model::optionen_t::Sporthalle1, false},
        {&editor::TForm1::Schwimmen1, &model::optionen_t::Schwimmen1, false},
        {&editor::TForm1::Foerder1, &model::optionen_t::Foerder1, false},
        {&editor::TForm1::KlassenlehrerunterlegenAusdruck1, &model::optionen_t::KlassenlehrerunterlegenAusdruck1,
         false},
    };
    neuer_plan();
    for (const OptionCase& c : cases) {
        // The member pointer selects this case's action on this window.
        QAction* item = (*form).*c.item;
        const bool before = item->isChecked();
        // Selecting a cell first puts the Plan page up, so a redraw can be seen as the switch to
        // leer.
        click_cell(1, 1);
        ASSERT_EQ(form->Notebook1->active_page(), "Plan");
        item->trigger();
        EXPECT_EQ(item->isChecked(), !before) << item->text().toStdString();
        EXPECT_EQ(sitzung->optionen.*c.tick, !before) << item->text().toStdString();
        EXPECT_EQ(form->Notebook1->active_page(), c.shows_empty_page ? "leer" : "Plan") << item->text().toStdString();
        // The second trigger restores the flag, so each following case starts from the initial
        // ticks.
        item->trigger();
        EXPECT_EQ(sitzung->optionen.*c.tick, before);
    }
}

TEST_F(OptionsTest, ZeroBasedPeriodsRelabelTheStatusBar)
{
    neuer_plan();
    // With zero-based numbering the first period row is labelled 0, so row 1 reads "0. Stunde".
    form->Stunden081->trigger();
    click_cell(2, 1);
    EXPECT_EQ(form->StatusBar1->panel(1), "0. Stunde");
}

TEST_F(OptionsTest, DayTabShowsItsDayAndKeepsTheSelection)
{
    neuer_plan();
    click_cell(3, 4);
    // Index 5 is day 6. Changing the day shows leer but keeps the class and period selected.
    form->TabControl1Tabs->setCurrentIndex(5);
    EXPECT_EQ(form->akt_tag(), 6);
    EXPECT_EQ(form->akt_stunde(), 4);
    EXPECT_EQ(form->akt_klasse(), 3);
    EXPECT_EQ(form->Notebook1->active_page(), "leer");
    // tab_sperre is false again once the tab change has been handled.
    EXPECT_FALSE(form->tab_sperre());
}

TEST_F(OptionsTest, StartSizeAndLayoutOnlyAboveEightHundredBySixHundred)
{
    // The window starts at 797 by 600, with these fixed child geometries.
    EXPECT_EQ(form->size(), QSize(797, 600));
    EXPECT_EQ(form->TabControl1->geometry(), QRect(0, 3, 785, 329));
    EXPECT_EQ(form->ScrollBox1->geometry(), QRect(0, 27, 785, 302));
    EXPECT_EQ(form->PageControl1->geometry(), QRect(192, 336, 593, 186));
    EXPECT_EQ(form->Notebook1->geometry(), QRect(0, 349, 185, 172));

    form->resize(1000, 600); // not higher than 600: nothing moves
    EXPECT_EQ(form->TabControl1->size(), QSize(785, 329));

    // At 768 high, everything grows by the 168 pixels of added height. The grid's height goes from
    // 329 to 497, and the lower panels move from y 336 and 349 to 504 and 517. PageControl1 keeps
    // its width.
    form->resize(1024, 768);
    EXPECT_EQ(form->TabControl1->size(), QSize(1009, 497));
    EXPECT_EQ(form->ScrollBox1->size(), QSize(1009, 470));
    EXPECT_EQ(form->PageControl1->pos(), QPoint(192, 504));
    EXPECT_EQ(form->Notebook1->pos(), QPoint(0, 517));
    EXPECT_EQ(form->PageControl1->width(), 593);

    form->resize(797, 600); // back to the start size: the last layout stays
    EXPECT_EQ(form->TabControl1->size(), QSize(1009, 497));
    EXPECT_EQ(form->Notebook1->pos(), QPoint(0, 517));
}

} // namespace
