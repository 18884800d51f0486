// The side views below the day grid on the real main window.
#include "main_window_fixture.h"

#include "editor/side_views.h"

#include <QAction>
#include <QImage>
#include <QTabWidget>

namespace {

using editor::ansichtsbild;
using editor::ansichtsbild_nr;
using editor::ansichtsbilder;

// Opaque white and black as QRgb values, in the form QImage::pixel returns them, with alpha in the
// top byte.
constexpr QRgb weiss = 0xFFFFFFFF;
constexpr QRgb schwarz = 0xFF000000;

// Adds to the main window fixture a way to pick a side picture by its number and to check whether
// it shows only the blank state.
class SideViewsWindowTest : public MainWindowTest {
protected:
    // A picture as a user sees it with its page shown.
    ui::qt::ImageWidget& bild(int nummer) const { return form->seitenbild(nummer); }

    // White inside, a black frame of the blanking rectangle, and nothing else.
    bool ist_leer(int nummer) const
    {
        // The frame is measured by the blanking rectangle's size from the view description, not by
        // the image's size. Every pixel on column 0, row 0, column leer_breite-1 or row
        // leer_hoehe-1 must be black, and every other pixel white. The first pixel that differs
        // returns false.
        const ansichtsbild& b = ansichtsbild_nr(nummer);
        const QImage& image = bild(nummer).image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool rand = x == 0 || y == 0 || x == b.leer_breite - 1 || y == b.leer_hoehe - 1;
                if (image.pixel(x, y) != (rand ? schwarz : weiss))
                    return false;
            }
        return true;
    }

    // Walks ansichtsbilder in its own order. The tests compare the result with ascending lists
    // such as alle, so that order has to match.
    std::vector<int> leere_bilder() const
    {
        std::vector<int> result;
        for (const ansichtsbild& b : ansichtsbilder)
            if (ist_leer(b.nummer))
                result.push_back(b.nummer);
        return result;
    }

    // Class 2 in period 3 of Monday: two lessons, so all four weeks are drawn.
    void fuelle_stunde()
    {
        sitzung->plan.klasse(2).klasse.assign("5b");
        sitzung->plan.klasse(2).wochenstunden.assign("30");
        model::stundentyp& links = sitzung->plan.slot(1, 3, 3);
        links.lehrer.assign("Mü");
        links.fach.assign("M");
        links.raum.assign("101");
        model::stundentyp& rechts = sitzung->plan.slot(1, 3, 4);
        rechts.lehrer.assign("Ab");
        rechts.fach.assign("E");
        rechts.raum.assign("102");
        // The left teacher also gets a teacher table entry with a target and one blocked mark. The
        // red cross checked after a click comes from that gesperrt mark.
        sitzung->lehrertabelle[1].kuerzel.assign("Mü");
        sitzung->lehrertabelle[1].soll.assign("24");
        sitzung->lehrertabelle[1].gesperrt[0][0] = 1;
    }
};

// Every view number in ascending order. leere_bilder() returns exactly this list when every view
// is blank.
const std::vector<int> alle = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Before any plan exists, each picture sits on its tab sheet at its described geometry but holds
// no picture. neuer_plan gives each one a picture, and all of them are blank.
TEST_F(SideViewsWindowTest, ImagesSitOnTheirPagesAndShowNothingUntilTheFirstBlanking)
{
    for (const ansichtsbild& b : ansichtsbilder) {
        const ui::qt::ImageWidget& image = bild(b.nummer);
        EXPECT_EQ(image.parentWidget(), form->TabSheets[static_cast<std::size_t>(b.seite)]) << b.nummer;
        EXPECT_EQ(image.geometry(), QRect(b.links, b.oben, b.breite, b.hoehe)) << b.nummer;
        EXPECT_FALSE(image.has_picture()) << b.nummer;
    }
    neuer_plan();
    for (const ansichtsbild& b : ansichtsbilder)
        EXPECT_TRUE(bild(b.nummer).has_picture()) << b.nummer;
    EXPECT_EQ(leere_bilder(), alle);
}

TEST_F(SideViewsWindowTest, ClickOnALessonCellDrawsEveryView)
{
    neuer_plan();
    fuelle_stunde();
    // Selecting the filled lesson cell draws every view, and the four week views 2 to 5 become
    // visible.
    click_cell(2, 3);
    EXPECT_TRUE(leere_bilder().empty());
    for (const int nummer : {2, 3, 4, 5})
        EXPECT_FALSE(bild(nummer).isHidden()) << nummer;
    // The red cross of the period in which the teacher is not available.
    EXPECT_EQ(bild(2).image().pixel(21, 16), qRgb(255, 0, 0));
    // The same pixel stays white in view 4, so the cross is not drawn there.
    EXPECT_EQ(bild(4).image().pixel(21, 16), weiss);

    // A change of day leaves the views as they are.
    const QImage klassenwoche = bild(7).image().copy();
    sitzung->plan.slot(2, 2, 3).lehrer.assign("Xy");
    form->TabControl1Tabs->setCurrentIndex(1);
    EXPECT_EQ(form->akt_tag(), 2);
    EXPECT_EQ(bild(7).image(), klassenwoche);
}

TEST_F(SideViewsWindowTest, OptionTogglesBlankAllViewsAndAnUntickedViewStaysBlank)
{
    // Pairs a member pointer to a menu action with the views that stay blank after a click while
    // that action is unticked.
    struct Fall {
        QAction* editor::TForm1::*option;
        std::vector<int> bilder;
    };
    const Fall faelle[] = {
        {&editor::TForm1::Klassenplananz1, {7, 8, 9}},
        {&editor::TForm1::RaumLehrerplananz1, {2, 3, 4, 5}},
        {&editor::TForm1::Statistikanz1, {6}},
        {&editor::TForm1::Lehrereinsatzanz1, {10, 11}},
    };
    neuer_plan();
    fuelle_stunde();
    for (const Fall& f : faelle) {
        // Reads the action from the form through the member pointer.
        QAction* option = form.get()->*f.option;
        click_cell(2, 3);
        ASSERT_TRUE(leere_bilder().empty()) << option->text().toStdString();

        // Unticking blanks all views at once, and the next click redraws all but the listed ones.
        // Ticking again blanks everything, and the next round's click draws all views again.
        option->trigger();
        ASSERT_FALSE(option->isChecked());
        EXPECT_EQ(leere_bilder(), alle) << option->text().toStdString();
        click_cell(2, 3);
        EXPECT_EQ(leere_bilder(), f.bilder) << option->text().toStdString();

        option->trigger();
        ASSERT_TRUE(option->isChecked());
        EXPECT_EQ(leere_bilder(), alle) << option->text().toStdString();
    }
    EXPECT_TRUE(prompter.errors().empty());
}

TEST_F(SideViewsWindowTest, EmptyLeftTeacherOrRoomHidesItsWeekAndKeepsItsPicture)
{
    neuer_plan();
    fuelle_stunde();
    click_cell(2, 3);
    const QImage lehrerwoche = bild(2).image().copy();
    const QImage raumwoche = bild(4).image().copy();

    // In period 4 the left lesson has only a subject, while the right one has a teacher and a
    // room. After the click, views 2 and 4 hide and views 3 and 5 stay shown.
    model::stundentyp& links = sitzung->plan.slot(1, 4, 3);
    links.fach.assign("Ku");
    model::stundentyp& rechts = sitzung->plan.slot(1, 4, 4);
    rechts.lehrer.assign("Cd");
    rechts.raum.assign("103");
    click_cell(2, 4);
    EXPECT_TRUE(bild(2).isHidden());
    EXPECT_TRUE(bild(4).isHidden());
    EXPECT_FALSE(bild(3).isHidden());
    EXPECT_FALSE(bild(5).isHidden());
    EXPECT_EQ(bild(2).image(), lehrerwoche);
    EXPECT_EQ(bild(4).image(), raumwoche);

    // Blanking does not show them again; the next lesson with a teacher does.
    form->Statistikanz1->trigger();
    form->Statistikanz1->trigger();
    EXPECT_TRUE(bild(2).isHidden());
    click_cell(2, 3);
    EXPECT_FALSE(bild(2).isHidden());
    EXPECT_FALSE(bild(4).isHidden());
}

TEST_F(SideViewsWindowTest, TargetsThatAreNoNumberLeaveSelectionAndViewsWorking)
{
    neuer_plan();
    fuelle_stunde();
    // Non-numeric targets for the class and the teacher. A different cell is clicked first so that
    // each view holds a picture to compare with.
    sitzung->plan.klasse(2).wochenstunden.assign("3x");
    sitzung->lehrertabelle[1].soll.assign("2y");
    click_cell(3, 2);
    std::vector<QImage> vorher;
    for (const int nummer : alle)
        vorher.push_back(bild(nummer).image().copy());

    sitzung->plan.slot(3, 5, 3).lehrer.assign("Mü"); // a second lesson of the class
    click_cell(2, 3);
    EXPECT_TRUE(prompter.errors().empty());
    EXPECT_EQ(form->akt_klasse(), 2);
    EXPECT_EQ(form->akt_stunde(), 3);
    EXPECT_EQ(form->Notebook1->active_page(), "Plan");
    // Each view differs from its snapshot, so all of them were redrawn despite the bad targets.
    for (std::size_t i = 0; i < alle.size(); ++i)
        EXPECT_NE(bild(alle[i]).image(), vorher[i]) << alle[i];

    click_at(50 * 4 + 20, 30); // a class header is selectable after a lesson cell
    EXPECT_EQ(form->akt_klasse(), 4);
    EXPECT_EQ(form->akt_stunde(), 0);
    EXPECT_TRUE(prompter.errors().empty());
}

} // namespace

namespace {

// A page not shown gets its pictures of the last lesson cell when the user shows it.
TEST_F(SideViewsWindowTest, AHiddenPageIsDrawnForTheLastCellWhenShown)
{
    neuer_plan();
    fuelle_stunde();
    click_cell(2, 3);
    // Showing page index 1 draws view 7 for the last clicked cell, (2, 3).
    form->PageControl1->setCurrentIndex(1);
    const QImage gezeigt = form->seitenbilder[7]->image().copy();
    EXPECT_FALSE(ist_leer(7));
    // Typing on page "Klasse" redraws it at once.
    form->edit1->setText("Xy");
    EXPECT_NE(form->seitenbilder[7]->image(), gezeigt);
}

} // namespace
