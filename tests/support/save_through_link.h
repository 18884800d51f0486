#pragma once

// The check that every saver of whole files shares: saving through a link
// replaces the file the link points to, in its own folder and with its mode,
// and the link stays a link; a dangling link gets its file.

#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace velmora::test {

// save(folder, name) writes the file name in folder (the folder without a closing "/").
using Saver = std::function<void(const std::string& folder, const std::string& name)>;

inline void expect_saved_through_links(const std::string& name, const Saver& save)
{
    namespace fs = std::filesystem;
    TestFolder folder;
    for (const char* sub : {"plain", "real", "links", "dangling"})
        fs::create_directory(folder.file(sub));
    save(folder.file("plain"), name);
    const std::string saved = TestFolder::read(folder.file("plain/" + name));

    const std::string target = folder.write("real/" + name, "previous content");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("../real/" + name, folder.file("links/" + name));
    fs::create_symlink("../real/new-" + name, folder.file("dangling/" + name));
    save(folder.file("links"), name);
    save(folder.file("dangling"), name);

    EXPECT_EQ(TestFolder::read(target), saved) << name;
    EXPECT_EQ(TestFolder::read(folder.file("real/new-" + name)), saved) << name;
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << name;
    for (const char* sub : {"links/", "dangling/"})
        EXPECT_TRUE(fs::is_symlink(folder.file(sub + name))) << sub << name;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.file("real")), {}), 2) << "no temporary file stays";
}

} // namespace velmora::test
