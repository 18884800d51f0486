/*
 * Tests of the launcher's install and activation steps, run against fake window and service
 * objects that write every action they see into one shared log. The fixture supplies setup.inf
 * lines, a start folder and a registry text holding the plan program's Path. installieren starts
 * the selected section's installer, then either runs the follow-up at once when the window is
 * active or assigns it to the next activation. Each aktivieren does one step: the first does the
 * registry lookup, the copies and the first exec entry, and each later call opens one more exec
 * entry. Tests compare the log returned by schritte with the expected sequence and check the
 * shared state.
 */
#include "launcher/installation.h"

#include "launcher_fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// A section holds a header line, then the installer's folder after PROG1 and the program's file
// after EXE01. After those come a title line and then copy= and exec= entries up to a blank line.
// The last header "[Ohne" lacks its closing bracket.
const Lines medium{"[Plan]",
                   "PROG1\\plan",
                   "EXE01plan.exe",
                   "Velmora Stundenplan",
                   "copy=\\daten\\schule.vlm",
                   "copy=\\daten\\namen.txt",
                   "exec=doku\\liesmich.txt",
                   "exec=lizenz.txt",
                   "",
                   "[Kartei]",
                   "PROG2\\kartei",
                   "EXE02kartei.exe",
                   "x",
                   "exec=kartei.txt",
                   "",
                   "[Ohne"};

// nummer counts from 1 into app_paths_schluessel. So app_path_key(1, "plan.exe") gives the header
// line of the first App Paths key under HKEY_LOCAL_MACHINE with plan.exe appended.
std::string app_path_key(int nummer, const std::string& exe)
{
    return "[HKEY_LOCAL_MACHINE" + std::string(launcher::app_paths_schluessel[static_cast<std::size_t>(nummer - 1)]) + exe
         + "]\n";
}

class Installation : public ::testing::Test {
protected:
    // By default the plan program is selected and the registry holds its key with Path=/opt/plan,
    // so copies go to /opt/plan.
    void SetUp() override
    {
        zustand.start_verzeichnis = "/media/cd";
        dienste.setup_inf = medium;
        dienste.registry = app_path_key(1, "plan.exe") + "Path=/opt/plan\n";
        fenster.auswahl = "Plan";
    }

    void installieren() { launcher::installieren(zustand, fenster, dienste); }
    void aktivieren() { launcher::aktivieren(zustand, fenster, dienste); }

    // What happened since the last call.
    Protokoll schritte() { return std::exchange(protokoll, {}); }

    // protokoll is declared before the fakes because they take a reference to it when they are
    // constructed, and members are built in declaration order.
    Protokoll protokoll;
    FakeFenster fenster{protokoll};
    FakeDienste dienste{protokoll};
    launcher::Startzustand zustand;
};

// Each installer run hides the list, starts setup.exe under the start folder and the section's
// folder, waits until it ends, and shows the list again.
const Protokoll installer_lauf{"Liste verbergen", "Start \"/media/cd/plan/setup.exe\"", "Ende", "Liste zeigen"};

TEST_F(Installation, TwoExecEntriesOpenOnePerActivationAfterTheCopies)
{
    installieren();
    Protokoll erwartet = installer_lauf;
    erwartet.push_back("Aktivierung zuweisen");
    // The window is not active, so the follow-up is only assigned to the next activation.
    EXPECT_EQ(schritte(), erwartet);
    EXPECT_EQ(zustand.exe_name, "plan.exe");
    EXPECT_TRUE(zustand.installation_gestartet);

    aktivieren();
    // The first activation looks up Path, copies both entries there, asks, and opens the first
    // exec entry. exe_name is then cleared, so the copies are not due again.
    EXPECT_EQ(schritte(), (Protokoll{"Registry", "Kopie /media/cd/daten/schule.vlm -> /opt/plan",
                                     "Kopie /media/cd/daten/namen.txt -> /opt/plan", "Liste verbergen", "Weiter?",
                                     "Öffnen doku/liesmich.txt in []", "Liste zeigen"}));
    EXPECT_TRUE(zustand.pfad_gefunden);
    EXPECT_TRUE(zustand.exec_offen);
    EXPECT_EQ(zustand.exe_name, "");

    aktivieren();
    EXPECT_EQ(schritte(), (Protokoll{"Liste verbergen", "Weiter?", "Öffnen lizenz.txt in []", "Liste zeigen"}));
    // exec_offen drops to false once the last exec entry has been opened.
    EXPECT_FALSE(zustand.exec_offen);

    // Both exec entries are open, so a third activation finds nothing to do.
    aktivieren();
    EXPECT_EQ(schritte(), Protokoll{});
}

TEST_F(Installation, ActiveLauncherRunsTheActivationStepAtOnceWithoutAssigningIt)
{
    fenster.aktiv = true;
    installieren();
    Protokoll erwartet = installer_lauf;
    erwartet.insert(erwartet.end(), {"Registry", "Kopie /media/cd/daten/schule.vlm -> /opt/plan",
                                     "Kopie /media/cd/daten/namen.txt -> /opt/plan", "Liste verbergen", "Weiter?",
                                     "Öffnen doku/liesmich.txt in []", "Liste zeigen"});
    EXPECT_EQ(schritte(), erwartet);
    EXPECT_FALSE(fenster.zugewiesen);
    EXPECT_TRUE(zustand.exec_offen);
    // Only the second exec entry is left for a later activation.
    EXPECT_EQ(fenster.aufrufe.eintraege, std::deque<std::string>{"lizenz.txt"});
}

struct FolderCase {
    std::string start;
    std::string zeile1;
    std::string kommandozeile;
    std::string erste_kopie;
};

class InstallerFolder : public Installation, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(InstallerFolder, LiesUnderTheStartFolder)
{
    zustand.start_verzeichnis = GetParam().start;
    Lines lines = medium;
    lines[1] = GetParam().zeile1;
    dienste.setup_inf = lines;
    fenster.aktiv = true;
    installieren();
    const Protokoll lauf = schritte();
    ASSERT_GE(lauf.size(), 4u);
    // The indices follow the log order. lauf[1] is the Start line, and lauf[5] is the first copy,
    // coming after the four installer lines and Registry.
    EXPECT_EQ(lauf[1], "Start " + GetParam().kommandozeile);
    EXPECT_EQ(lauf[5], "Kopie " + GetParam().erste_kopie + " -> /opt/plan");
}

// Backslashes in the folder line become slashes, and spaces stay inside the quotes. A bare PROG
// names no folder, so setup.exe sits directly in the start folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallerFolder,
    ::testing::Values(FolderCase{"/media/cd", "PROG1\\plan", "\"/media/cd/plan/setup.exe\"", "/media/cd/daten/schule.vlm"},
                      // At the root the start folder ends with "/" itself.
                      FolderCase{"/", "PROG1\\plan", "\"/plan/setup.exe\"", "/daten/schule.vlm"},
                      FolderCase{"/media/cd rom", "PROG1\\a\\b c", "\"/media/cd rom/a/b c/setup.exe\"",
                                 "/media/cd rom/daten/schule.vlm"},
                      // A quote in setup.inf stays part of the one path.
                      FolderCase{"/media/cd", "PROG1\\x\" \"-y", "\"/media/cd/x\\\" \\\"-y/setup.exe\"",
                                 "/media/cd/daten/schule.vlm"},
                      FolderCase{"/media/cd", "PROG", "\"/media/cd/setup.exe\"", "/media/cd/daten/schule.vlm"}));

TEST_F(Installation, NothingSelectedOnlyShowsTheHint)
{
    fenster.auswahl.reset();
    zustand.exe_name = "alt.exe";
    fenster.kopien.anhaengen("\\alt");
    installieren();
    // With nothing selected, the hint is the only action. exe_name is cleared, the old copy list
    // is left as it was, and no installation counts as started.
    EXPECT_EQ(schritte(), Protokoll{"Hinweis Bitte zunächst Programm auswählen."});
    EXPECT_EQ(zustand.exe_name, "");
    EXPECT_EQ(fenster.kopien.eintraege.size(), 1u);
    EXPECT_FALSE(zustand.installation_gestartet);
}

TEST_F(Installation, UnreadableSetupInfEndsSilentlyWithEmptyLists)
{
    // With no setup.inf lines to read, nothing is logged, and both the old copy list and the old
    // exec list are emptied.
    dienste.setup_inf.reset();
    fenster.kopien.anhaengen("\\alt");
    fenster.aufrufe.anhaengen("alt.txt");
    installieren();
    EXPECT_EQ(schritte(), Protokoll{});
    EXPECT_TRUE(fenster.kopien.leer());
    EXPECT_TRUE(fenster.aufrufe.leer());
    EXPECT_FALSE(zustand.installation_gestartet);
}

TEST_F(Installation, SectionNotFoundRunsTheInstallerAtTheRootAndNoFollowUp)
{
    fenster.auswahl = "Ohn"; // listed from the header "[Ohne" without its "]"
    installieren();
    // Looking up "[Ohn]" finds no section, so the installer is started as "/setup.exe" without the
    // start folder. exe_name stays empty, so the assigned activation has nothing to do.
    EXPECT_EQ(schritte(),
              (Protokoll{"Liste verbergen", "Start \"/setup.exe\"", "Ende", "Liste zeigen", "Aktivierung zuweisen"}));
    EXPECT_EQ(zustand.exe_name, "");
    aktivieren();
    EXPECT_EQ(schritte(), Protokoll{});
}

TEST_F(Installation, InstallerThatCannotStartIsFollowedLikeANormalRun)
{
    // The fake's exit code of -1 does not stop the follow-up; the first copy still appears at
    // index 5.
    dienste.exit_code = -1;
    fenster.aktiv = true;
    installieren();
    const Protokoll lauf = schritte();
    EXPECT_EQ(lauf.at(5), "Kopie /media/cd/daten/schule.vlm -> /opt/plan");
}

struct RegistryCase {
    std::string registry;
    std::vector<std::string> kopien; // the copy lines, empty when none
    bool pfad_gefunden;
};

class ProgramKey : public Installation, public ::testing::WithParamInterface<RegistryCase> {};

TEST_P(ProgramKey, DecidesWhereTheCopiesGo)
{
    dienste.registry = GetParam().registry;
    installieren();
    schritte();
    aktivieren();
    // Every case runs the same activation after the install's own log has been discarded, so only
    // the lookup and copy lines differ.
    Protokoll erwartet{"Registry"};
    erwartet.insert(erwartet.end(), GetParam().kopien.begin(), GetParam().kopien.end());
    // Without a key nothing is copied or shown, and the exec part still runs.
    erwartet.insert(erwartet.end(), {"Liste verbergen", "Weiter?", "Öffnen doku/liesmich.txt in []", "Liste zeigen"});
    EXPECT_EQ(schritte(), erwartet);
    EXPECT_EQ(zustand.pfad_gefunden, GetParam().pfad_gefunden);
}

// The two copy log lines that the Plan section gives for the target ziel, in file order.
const std::vector<std::string> kopien_nach(const std::string& ziel)
{
    return {"Kopie /media/cd/daten/schule.vlm -> " + ziel, "Kopie /media/cd/daten/namen.txt -> " + ziel};
}

// Key 2 is used over key 3 even when it comes later in the text and spells the file PLAN.EXE. A
// key for another program, or no registry text at all, copies nothing and leaves pfad_gefunden
// false. The s suffix keeps the NUL byte inside the std::string, since a plain literal would end
// there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramKey,
    ::testing::Values(RegistryCase{app_path_key(3, "plan.exe") + "Path=/k3\n", kopien_nach("/k3"), true},
                      RegistryCase{app_path_key(3, "plan.exe") + "Path=/k3\n" + app_path_key(2, "PLAN.EXE") + "Path=/k2\n",
                                   kopien_nach("/k2"), true},
                      // A key without "Path": the copies go to an empty target (and fail there).
                      RegistryCase{app_path_key(1, "plan.exe"), kopien_nach(""), true},
                      // What follows a NUL byte in the value must not move the copies.
                      RegistryCase{app_path_key(1, "plan.exe") + "Path=/opt/plan\0/../anders\n"s,
                                   kopien_nach("/opt/plan"), true},
                      RegistryCase{app_path_key(1, "kartei.exe") + "Path=/k\n", {}, false},
                      RegistryCase{"", {}, false}));

TEST_F(Installation, PathThatIsNotTextEndsTheActivationStep)
{
    // A dword value is not text, so the lookup throws RegistryError before any copy.
    dienste.registry = app_path_key(1, "plan.exe") + "Path=dword:00000001\n";
    installieren();
    schritte();
    EXPECT_THROW(aktivieren(), ui::RegistryError);
    EXPECT_EQ(schritte(), Protokoll{"Registry"});
    // After the throw, installation_gestartet is false, while exe_name and both copy entries stay
    // and no exec entry has been opened.
    EXPECT_FALSE(zustand.installation_gestartet);
    EXPECT_EQ(zustand.exe_name, "plan.exe");
    EXPECT_EQ(fenster.kopien.eintraege.size(), 2u);
    EXPECT_FALSE(zustand.exec_offen);
}

TEST_F(Installation, FailingCopyLeavesItAndTheRestInTheListAndOpensNothing)
{
    // The fake copy throws only for the names list, so the first copy succeeds before the failure.
    dienste.beim_kopieren = [](const std::string& quelle) {
        if (quelle.find("namen") != std::string::npos)
            throw rtl::Error("Datei " + quelle + " kann nicht geöffnet werden");
    };
    installieren();
    schritte();
    EXPECT_THROW(aktivieren(), rtl::Error);
    EXPECT_EQ(schritte(), (Protokoll{"Registry", "Kopie /media/cd/daten/schule.vlm -> /opt/plan"}));
    // The entry that was copied has left the list, while the failing entry stays.
    EXPECT_EQ(fenster.kopien.eintraege, std::deque<std::string>{"\\daten\\namen.txt"});
    EXPECT_EQ(zustand.exe_name, "plan.exe");
    EXPECT_FALSE(zustand.exec_offen);
    // The copy step is not due again, and no exec entry was marked open.
    aktivieren();
    EXPECT_EQ(schritte(), Protokoll{});
}

TEST_F(Installation, NewInstallDropsTheEntriesOfTheEarlierProgram)
{
    installieren();
    aktivieren(); // copies, opens the first exec entry; lizenz.txt remains
    fenster.auswahl = "Kartei";
    // Installing Kartei empties the copy list and replaces the left-over lizenz.txt with Kartei's
    // single exec entry. Its section has no copies, so the activation goes from the registry
    // lookup straight to that entry.
    installieren();
    EXPECT_TRUE(fenster.kopien.leer());
    EXPECT_EQ(fenster.aufrufe.eintraege, std::deque<std::string>{"kartei.txt"});
    schritte();
    aktivieren();
    EXPECT_EQ(schritte(), (Protokoll{"Registry", "Liste verbergen", "Weiter?", "Öffnen kartei.txt in []", "Liste zeigen"}));
}

// The handler stays assigned from an earlier install, so the user switching
// windows while the installer runs activates the launcher inside the wait:
// the installer has not written its key yet, so nothing may happen before it
// ends, and the copies follow its end.
TEST_F(Installation, ActivationDuringTheWaitWaitsForTheInstallersEnd)
{
    const Protokoll kopien_und_erster_aufruf{"Registry", "Kopie /media/cd/daten/schule.vlm -> /opt/plan",
                                             "Kopie /media/cd/daten/namen.txt -> /opt/plan", "Liste verbergen",
                                             "Weiter?", "Öffnen doku/liesmich.txt in []", "Liste zeigen"};
    // Both endings are checked from fresh state. waehrend_warten makes the fake call aktivieren
    // while it waits for the installer, and the log shows that this call adds nothing between
    // Start and Ende.
    for (const bool aktiv_am_ende : {false, true}) {
        SCOPED_TRACE(aktiv_am_ende);
        zustand = {};
        zustand.start_verzeichnis = "/media/cd";
        zustand.exec_offen = true; // left open by the earlier program
        dienste.waehrend_warten = [this] { aktivieren(); };
        fenster.aktiv = aktiv_am_ende;
        installieren();
        Protokoll erwartet = installer_lauf;
        if (aktiv_am_ende)
            erwartet.insert(erwartet.end(), kopien_und_erster_aufruf.begin(), kopien_und_erster_aufruf.end());
        else
            erwartet.push_back("Aktivierung zuweisen");
        EXPECT_EQ(schritte(), erwartet);
        aktivieren();
        // When the window was active at the end, the copies have already run, so the next
        // activation opens the second exec entry. Otherwise the copies and the first exec entry
        // are still due.
        EXPECT_EQ(schritte(), aktiv_am_ende ? (Protokoll{"Liste verbergen", "Weiter?", "Öffnen lizenz.txt in []",
                                                         "Liste zeigen"})
                                            : kopien_und_erster_aufruf);
    }
}

// A second install command given during the wait runs nested inside it; the
// follow-up steps wait until both installers have ended.
TEST_F(Installation, NestedInstallFollowsUpAfterTheOuterInstallerEnds)
{
    // Kartei gets its own key so that its follow-up finds a Path.
    dienste.registry += app_path_key(1, "kartei.exe") + "Path=/opt/kartei\n";
    // The outer wait starts the nested Kartei install and then activates. It first swaps
    // waehrend_warten, so the inner wait only activates and does not start yet another install.
    dienste.waehrend_warten = [this] {
        dienste.waehrend_warten = [this] { aktivieren(); };
        fenster.auswahl = "Kartei";
        installieren();
        aktivieren();
    };
    installieren();
    // Both installers start before either ends, and each end assigns the activation. The list is
    // shown after the inner end only, and no follow-up runs inside either wait.
    EXPECT_EQ(schritte(), (Protokoll{"Liste verbergen", "Start \"/media/cd/plan/setup.exe\"",
                                     "Start \"/media/cd/kartei/setup.exe\"", "Ende", "Liste zeigen",
                                     "Aktivierung zuweisen", "Ende", "Aktivierung zuweisen"}));
    aktivieren();
    // The remaining follow-up belongs to Kartei, the last selection: the registry lookup, no
    // copies, and its one exec entry.
    EXPECT_EQ(schritte(), (Protokoll{"Registry", "Liste verbergen", "Weiter?", "Öffnen kartei.txt in []", "Liste zeigen"}));
}

TEST_F(Installation, ExecEntryIsPassedWholeAsAPathOfThisSystem)
{
    const std::string lang(2000, 'x');
    // The title line is empty. The first exec entry holds a backslash and the byte 0xDC, and the
    // second is 2000 characters long.
    dienste.setup_inf = Lines{"[Plan]", "PROG1\\plan", "EXE01plan.exe", "", "exec=Doku\\\xdc" "bung.txt", "exec=" + lang};
    fenster.aktiv = true;
    installieren();
    aktivieren();
    const Protokoll lauf = schritte();
    // The backslash becomes a slash, the byte 0xDC appears as Ü in the opened name, and the long
    // entry is passed whole.
    EXPECT_NE(std::find(lauf.begin(), lauf.end(), "Öffnen Doku/Übung.txt in []"), lauf.end());
    EXPECT_NE(std::find(lauf.begin(), lauf.end(), "Öffnen " + lang + " in []"), lauf.end());
}

TEST(DirectX, OpensTheInstallerInItsFolderThroughTheShell)
{
    // A folder of "***" opens nothing. Otherwise setup.exe is opened in the given folder with
    // backslashes turned into slashes; an empty folder stays empty and a relative one stays
    // relative.
    const struct {
        std::string verzeichnis;
        Protokoll erwartet;
    } cases[] = {
        {"***", {}},
        {"", {"Öffnen setup.exe in []"}},
        {"\\directx\\win", {"Öffnen setup.exe in [/directx/win]"}},
        {"cd\\dx", {"Öffnen setup.exe in [cd/dx]"}},
    };
    for (const auto& c : cases) {
        Protokoll protokoll;
        // Each case has its own log and fake services, so no case sees another's actions.
        FakeDienste dienste(protokoll);
        launcher::Startzustand zustand;
        zustand.directx_verzeichnis = c.verzeichnis;
        launcher::directx_installieren(zustand, dienste);
        EXPECT_EQ(protokoll, c.erwartet) << c.verzeichnis;
    }
}

} // namespace
