/*
 * Tests how Registry reads a text store made of bracketed key lines, each followed by name=value
 * lines. Key and value names match without regard to case, HKLM stands for HKEY_LOCAL_MACHINE, and
 * every key also makes the keys above it exist. Values are trimmed unless quoted, and typed values
 * raise RegistryError when read as text. A malformed key line ends the current key and is reported
 * with its number and text, and a NUL byte ends its line. load takes a missing file or a folder as
 * an empty store.
 */
#include "ui/registry.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The store covers comment lines starting with # or ;, CRLF endings, a value before any key and
// blanks around names and values. It also has a quoted value, a quoted name holding =, a value
// holding =, typed values, a line without =, a key line with a trailing backslash and two names
// differing only in case.
const std::string store = "# installed programs\r\n"
                          "; written by their installers\n"
                          "Path=/outside/any/key\n"
                          "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\plan.exe]\n"
                          "Path=/opt/velmora\n"
                          "  Leer  =   mit Blanks   \n"
                          "Quoted=\"  innen  \"\n"
                          "\"Name = mit\"=x\n"
                          "Path2=a=b\n"
                          "Zahl=dword:00000010\n"
                          "Daten=hex:01,02\n"
                          "Text=\"dword:1\"\n"
                          "kein Wert\n"
                          "[HKLM\\SOFTWARE\\Übung\\]\r\n"
                          "Path=/first\n"
                          "path=/second\n"
                          "[  ]\n"
                          "Path=/no/key\n";

constexpr const char* plan_key = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\plan.exe";

// value is nullopt where read_string must find nothing.
struct ValueCase {
    std::string key;
    std::string name;
    std::optional<std::string> value;
};

class RegistryValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RegistryValues, ReadsTheTextValue)
{
    const auto registry = ui::Registry::parse(store);
    EXPECT_EQ(registry.read_string(GetParam().key, GetParam().name), GetParam().value);
}

// Path2 is split at its first =, and a line without = gives no value. Under the key with a
// trailing backslash, the later path=/second wins over Path=/first, and it is found with übung
// although the line has Übung.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryValues,
    ::testing::Values(ValueCase{plan_key, "Path", "/opt/velmora"},
                      // Names of keys and values without regard to case, the root by its short name.
                      ValueCase{"hklm\\SOFTWARE\\MICROSOFT\\windows\\currentversion\\app paths\\PLAN.EXE", "PATH",
                                "/opt/velmora"},
                      ValueCase{std::string("\\") + plan_key + "\\", "Path", "/opt/velmora"},
                      ValueCase{plan_key, "Leer", "mit Blanks"}, ValueCase{plan_key, "Quoted", "  innen  "},
                      ValueCase{plan_key, "Name = mit", "x"}, ValueCase{plan_key, "Path2", "a=b"},
                      ValueCase{plan_key, "Text", "dword:1"}, ValueCase{plan_key, "kein Wert", std::nullopt},
                      ValueCase{plan_key, "Missing", std::nullopt},
                      ValueCase{"HKEY_LOCAL_MACHINE\\Software\\übung", "Path", "/second"},
                      ValueCase{"HKEY_CURRENT_USER\\Software\\Übung", "Path", std::nullopt},
                      ValueCase{"HKEY_LOCAL_MACHINE\\Software", "Path", std::nullopt}, ValueCase{"", "Path", std::nullopt}));

TEST(Registry, KeysExistWithTheKeysAboveThem)
{
    const auto registry = ui::Registry::parse(store);
    EXPECT_TRUE(registry.key_exists(plan_key));
    EXPECT_TRUE(registry.key_exists("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths"));
    EXPECT_TRUE(registry.key_exists("HKEY_LOCAL_MACHINE"));
    // A leading backslash and the case of non-ASCII letters do not matter.
    EXPECT_TRUE(registry.key_exists("\\hkey_local_machine\\software\\ÜBUNG"));
    // Keys match by whole components, so neither plan nor a cut-off component is a key.
    EXPECT_FALSE(registry.key_exists("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\plan"));
    EXPECT_FALSE(registry.key_exists("HKEY_LOCAL_MACHINE\\Software\\Micro"));
    EXPECT_FALSE(registry.key_exists(""));
}

TEST(Registry, ValueThatIsNotTextRaisesTheDataTypeError)
{
    const auto registry = ui::Registry::parse(store);
    // Zahl holds a dword and Daten holds hex data, so both must raise. Text has the same kind of
    // prefix but in quotes, which makes it text.
    for (const char* name : {"Zahl", "Daten"}) {
        try {
            registry.read_string(plan_key, name);
            ADD_FAILURE() << name;
        } catch (const ui::RegistryError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Ungültiger Datentyp für '") + name + "'");
        }
    }
}

struct KeyLineCase {
    std::string file;
    std::optional<std::string> a_path;         // Path of HKLM\\A
    std::optional<std::string> b_path;         // Path of HKLM\\B
    std::vector<std::size_t> malformed_lines; // their numbers, from 1
};

class RegistryKeyLines : public ::testing::TestWithParam<KeyLineCase> {};

// A broken key line must not hand its values to the key above it: a Path
// there would send the copies into another program's folder.
TEST_P(RegistryKeyLines, MalformedKeyLineEndsTheKeyAndIsReported)
{
    const auto registry = ui::Registry::parse(GetParam().file);
    EXPECT_EQ(registry.read_string("HKLM\\A", "Path"), GetParam().a_path);
    EXPECT_EQ(registry.read_string("HKLM\\B", "Path"), GetParam().b_path);
    std::vector<std::size_t> numbers;
    for (const auto& line : registry.malformed_key_lines())
        numbers.push_back(line.number);
    EXPECT_EQ(numbers, GetParam().malformed_lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryKeyLines,
    ::testing::Values(KeyLineCase{"[HKLM\\A]\nPath=/a\n[HKLM\\B\nPath=/b\n", "/a", std::nullopt, {3}},
                      KeyLineCase{"[HKLM\\A]\r\nPath=/a\r\n[HKLM\\B] alt\r\nPath=/b\r\n", "/a", std::nullopt, {3}},
                      KeyLineCase{"[HKLM\\A]\n[\nPath=/x\n[HKLM\\B]\nPath=/b\n", std::nullopt, "/b", {2}},
                      // Its values belong to no key, also when it is the first line.
                      KeyLineCase{"[HKLM\\A\nPath=/a\n# x\n  [HKLM\\B] x  \nPath=/b\n", std::nullopt, std::nullopt, {1, 4}},
                      // Blanks around a whole key line are no text after it.
                      KeyLineCase{"  [HKLM\\A]\t \nPath=/a\n", "/a", std::nullopt, {}},
                      // A byte order mark from an editor does not hide the first key.
                      KeyLineCase{"\xEF\xBB\xBF[HKLM\\A]\nPath=/a\n", "/a", std::nullopt, {}}));

TEST(Registry, MalformedKeyLineKeepsItsText)
{
    const auto registry = ui::Registry::parse("\n[HKLM\\Übung   \n");
    ASSERT_EQ(registry.malformed_key_lines().size(), 1u);
    EXPECT_EQ(registry.malformed_key_lines()[0].number, 2u);
    EXPECT_EQ(registry.malformed_key_lines()[0].text, "[HKLM\\Übung");
    EXPECT_FALSE(registry.key_exists("HKLM\\Übung"));
}

// What follows a NUL byte must not lead the copies out of the folder that
// the text before it names: a line ends at its first NUL byte.
TEST(Registry, ALineEndsAtItsFirstNulByte)
{
    using namespace std::string_literals;
    const auto registry = ui::Registry::parse("[HKLM\\A]\nPath=/opt/plan\0/../anders\n"
                                              "Quoted=\"/opt/q\"\0\"/x\"\n"
                                              "Blank=/opt/b \0/x\n"
                                              "Na\0me=/x\n"
                                              "[HKLM\\B\0]\nPath=/b\n"s);
    const struct {
        std::string key, name;
        std::optional<std::string> value;
    } cases[] = {
        {"HKLM\\A", "Path", "/opt/plan"}, {"HKLM\\A", "Quoted", "/opt/q"},   {"HKLM\\A", "Blank", "/opt/b"},
        {"HKLM\\A", "Na", std::nullopt},  {"HKLM\\A", "Na\0me"s, std::nullopt}, {"HKLM\\B", "Path", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registry.read_string(c.key, c.name), c.value) << c.name;
    ASSERT_EQ(registry.malformed_key_lines().size(), 1u);
    EXPECT_EQ(registry.malformed_key_lines()[0].number, 6u);
    EXPECT_EQ(registry.malformed_key_lines()[0].text, "[HKLM\\B");
}

// Every key path is stored once, whatever its length, so a long key line
// is read at once and its keys above it are found without being stored.
TEST(Registry, ReadsALongKeyLineInLinearTime)
{
    std::string deep;
    // 40000 repeats of \k give 80000 characters, which is 40000 levels below Software.
    for (int i = 0; i < 40000; ++i)
        deep += "\\k"; // 80 KB
    const auto start = std::chrono::steady_clock::now();
    const auto registry = ui::Registry::parse("[HKLM\\Software" + deep + "]\nPath=/tief\n[HKLM\\Software" + deep
                                              + "\\x]\nPath=/x\n");
    // The first 40000 characters cover half the levels, so they name a key above the stored one.
    EXPECT_TRUE(registry.key_exists("HKLM\\Software" + deep.substr(0, 40000)));
    // Appending k makes the last component kk, which does not exist.
    EXPECT_FALSE(registry.key_exists("HKLM\\Software" + deep + "k"));
    EXPECT_EQ(registry.read_string("hklm\\software" + deep, "Path"), "/tief");
    EXPECT_EQ(registry.read_string("HKLM\\Software" + deep + "\\X", "Path"), "/x");
    // Everything above must finish within one second.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(Registry, LoadsItsFileAndTakesAMissingOneAsEmpty)
{
    ScratchFolder folder;
    ScratchFolder::write(folder / "registry.txt", "[HKLM\\Software\\X]\nPath=/x\n");
    EXPECT_EQ(ui::Registry::load(folder / "registry.txt").read_string("HKEY_LOCAL_MACHINE\\Software\\X", "Path"), "/x");
    EXPECT_FALSE(ui::Registry::load(folder / "missing.txt").key_exists("HKEY_LOCAL_MACHINE"));
    // A folder in place of the file also reads as an empty store.
    EXPECT_FALSE(ui::Registry::load(folder.path()).key_exists("HKEY_LOCAL_MACHINE"));
}

TEST(Registry, LivesInTheUsersDataFolder)
{
    // saved and restore return both variables to their state before the test, whether set or
    // unset.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    const auto data_home = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    ::setenv("HOME", "/home/anna", 1);
    ::setenv("XDG_DATA_HOME", "/data/anna", 1);
    // An absolute XDG_DATA_HOME is used, with velmora/registry.txt below it.
    EXPECT_EQ(ui::Registry::default_path(), "/data/anna/velmora/registry.txt");
    ::setenv("XDG_DATA_HOME", "relative", 1); // not absolute: to be ignored
    // When XDG_DATA_HOME is unusable, the path falls back to .local/share under HOME.
    EXPECT_EQ(ui::Registry::default_path(), "/home/anna/.local/share/velmora/registry.txt");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ui::Registry::default_path(), "/home/anna/.local/share/velmora/registry.txt");
    restore("XDG_DATA_HOME", data_home);
    restore("HOME", home);
}

} // namespace
