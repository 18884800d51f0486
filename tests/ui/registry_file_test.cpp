#include "ui/registry.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

// The registry file is read with a generous bound: a file that never ends,
// or one far beyond any real registry, counts as unreadable, as a pipe does.
// Only the file past the bound says so, for the reader to name it.
TEST(RegistryFile, AFileWithoutEndCountsAsUnreadable)
{
    ScratchFolder folder;
    const std::string key = "[HKLM\\Software\\X]\nPath=/x\n";
    const std::string padding = "# " + std::string(ui::Registry::longest_file - key.size() - 3, '.') + "\n";
    ScratchFolder::write(folder / "longest.txt", key + padding);
    ScratchFolder::write(folder / "too_long.txt", padding + "\n" + key);
    std::filesystem::create_symlink("/dev/zero", folder / "endless.txt");
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0644), 0);
    const struct {
        const char* name;
        bool key_found;
        bool too_long;
    } cases[] = {
        {"longest.txt", true, false},
        {"too_long.txt", false, true},
        {"endless.txt", false, false},
        {"pipe.txt", false, false},
        {"missing.txt", false, false},
    };
    for (const auto& c : cases) {
        const ui::Registry registry = ui::Registry::load(folder / c.name);
        EXPECT_EQ(registry.key_exists("HKEY_LOCAL_MACHINE\\Software\\X"), c.key_found) << c.name;
        EXPECT_EQ(registry.file_too_long(), c.too_long) << c.name;
    }
}

} // namespace
