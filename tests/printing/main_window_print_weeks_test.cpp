// The week print routines of the main window: what they gather and hand on.
#include "editor/windows/name_list_windows.h"
#include "tests/editor/windows/main_window_fixture.h"
#include "ui/recording_printer.h"

#include <functional>

namespace {

// Surnames as the card index gives them.
class namen_kartei : public model::keine_kartei {
public:
    // Only "AB" has a surname; any other code comes back in brackets, so an unexpected lookup
    // shows up in the printed text.
    std::string lehrername(const std::string& code) override { return code == "AB" ? "Abel" : "[" + code + "]"; }
};

class WeekPrintWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Windows 8 and 9 take the fifth and sixth side-window places and the other places stay
        // null; the clock is fixed so the date line is predictable.
        form8 = std::make_unique<editor::TForm8>(*sitzung);
        form9 = std::make_unique<editor::TForm9>(*sitzung);
        form->set_nebenfenster({nullptr, nullptr, nullptr, nullptr, form8.get(), form9.get()});
        form->set_kartei(kartei);
        form->set_uhr([] { return rtl::Date{2026, 12, 14}; });
        neuer_plan();
    }

    void TearDown() override
    {
        // The two windows are released before the base tear-down, the reverse of their creation in
        // SetUp.
        form8.reset();
        form9.reset();
        MainWindowTest::TearDown();
    }

    void schreibe(const std::string& name, const std::string& text) const
    {
        // Writes the text byte for byte under the session's program path, where the print routines
        // read their name lists.
        write_bytes(sitzung->programm_pfad + name, {text.begin(), text.end()});
    }

    static bool hat_text(const ui::RecordingPrinter::Job& job, const std::string& text)
    {
        // Looks only at the first page of the job; at() throws if the job has no page.
        for (const auto& op : job.pages.at(0))
            if (op.kind == ui::DrawOp::Kind::text && op.text == text)
                return true;
        return false;
    }

    namen_kartei kartei;
    std::unique_ptr<editor::TForm8> form8;
    std::unique_ptr<editor::TForm9> form9;
    ui::RecordingPrinter drucker;
};

TEST_F(WeekPrintWindowTest, WithoutAPrinterEveryWeekPrintRaisesThePrinterError)
{
    // The name lists are present here so that, with no printer set, the printer error is what each
    // routine raises.
    schreibe("faecherkrz.int", "");
    schreibe("raumkrz.int", "");
    const std::function<void()> drucke[] = {
        [&] { form->drucke_klassenplan(1); },
        [&] { form->drucke_klassenplan_2(1); },
        [&] { form->drucke_lehrerplan("AB"); },
        [&] { form->drucke_raumplan("101"); },
        [&] { form->drucke_vertretungsplan("AB", true); },
    };
    for (const auto& routine : drucke) {
        try {
            routine();
            // Returning normally counts as a failure; every routine must throw.
            ADD_FAILURE() << "no printer error";
        } catch (const ui::PrinterError& e) {
            EXPECT_STREQ(e.what(), "Zur Zeit ist kein Standard-Drucker gewählt");
        }
    }
}

TEST_F(WeekPrintWindowTest, TheAcrossPrintReloadsTheNameListsAndAsksTheCardIndex)
{
    form->set_drucker(drucker);
    schreibe("faecherkrz.int", "De=Deutsch\r\n");
    schreibe("raumkrz.int", "101=Raum 101\r\n");
    form8->init(); // an older list in the grid must not be what is printed
    // The file is rewritten after init. The printed "Deutsch neu" proves the print rereads it, and
    // the key "de" still matches the subject "De".
    schreibe("faecherkrz.int", "de=Deutsch neu\r\n");
    model::stundentyp& s = sitzung->plan.slot(1, 1, 1);
    s.lehrer.assign("AB");
    s.fach.assign("De");
    s.raum.assign("101");
    sitzung->plan.klasse(1).klasse.assign("5a");

    form->drucke_klassenplan_2(1);

    // The result is one landscape job whose texts come from the new subject list, the card index
    // and the room list.
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].orientation, ui::Orientation::landscape);
    EXPECT_TRUE(hat_text(drucker.jobs[0], "Deutsch neu"));
    EXPECT_TRUE(hat_text(drucker.jobs[0], "Abel"));
    EXPECT_TRUE(hat_text(drucker.jobs[0], "Raum 101"));
}

TEST_F(WeekPrintWindowTest, AnUnreadableNameListStopsTheAcrossPrintBeforeItsJob)
{
    form->set_drucker(drucker);
    // A printer is set here, so the expected error comes from reading the list, and no job may be
    // left behind.
    schreibe("raumkrz.int", "");
    EXPECT_THROW(form->drucke_klassenplan_2(1), rtl::FileOpenError);
    EXPECT_TRUE(drucker.jobs.empty());
}

TEST_F(WeekPrintWindowTest, TheUprightWeekPrintsDateTheirPageByTheClock)
{
    form->set_drucker(drucker);
    sitzung->plan.slot(1, 2, 1).lehrer.assign("AB");
    sitzung->plan.klasse(1).klasse.assign("5a");
    sitzung->lehrertabelle[1].kuerzel.assign("CD");

    form->drucke_klassenplan(1);
    form->drucke_lehrerplan("AB");
    form->drucke_raumplan("101");
    form->drucke_vertretungsplan("AB", true);

    // There are four jobs, all upright, and each carries the date line from the fixed clock.
    ASSERT_EQ(drucker.jobs.size(), 4u);
    for (const auto& job : drucker.jobs) {
        EXPECT_EQ(job.orientation, ui::Orientation::portrait);
        EXPECT_TRUE(hat_text(job, "Stand: 14.12.2026"));
    }
    EXPECT_TRUE(hat_text(drucker.jobs[3], "CD")) << "proposals from the session's teacher table";
}

} // namespace
