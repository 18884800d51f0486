#include "ui/registry.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

// The registry file is read with a generous bound: a file that never ends,
// or one far beyond any real registry, counts as unreadable, as a pipe does.
TEST(RegistryFile, AFileWithoutEndCountsAsUnreadable)
{
    ScratchFolder folder;
    const std::string key = "[HKLM\\Software\\X]\nPath=/x\n";
    const std::string padding = "# " + std::string((1 << 20) - key.size() - 3, '.') + "\n";
    ScratchFolder::write(folder / "longest.txt", key + padding);
    ScratchFolder::write(folder / "too_long.txt", key + padding + "\n");
    std::filesystem::create_symlink("/dev/zero", folder / "endless.txt");
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0644), 0);
    EXPECT_EQ(ui::Registry::load(folder / "longest.txt").read_string("HKEY_LOCAL_MACHINE\\Software\\X", "Path"), "/x");
    for (const char* name : {"too_long.txt", "endless.txt", "pipe.txt"})
        EXPECT_FALSE(ui::Registry::load(folder / name).key_exists("HKEY_LOCAL_MACHINE\\Software\\X")) << name;
}

} // namespace
