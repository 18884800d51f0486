// The card file saved through a symbolic link, and read when it is a special file.
#include "card_test_support.h"

#include "cardindex/start_up.h"
#include "rtl/errors.h"
#include "tests/support/inout_code.h"
#include "tests/support/save_through_link.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace cardindex {
namespace {

TEST(SaveThroughLink, CardFile)
{
    lehrertyp kartei;
    test::fuege_ein(kartei, {test::karte_mit("Muster")});
    velmora::test::expect_saved_through_links(
        "adresslehrdat.int", [&](const std::string& folder, const std::string& name) { kartei.speichern(folder + "/" + name); });
}

// A card file that is a pipe or an endless device gives the access error at
// once instead of holding the start for ever.
TEST(SpecialFiles, CardFileThatIsNoRegularFileIsRefusedAtStart)
{
    for (const bool pipe : {true, false}) {
        velmora::test::TestFolder ordner;
        const std::string datei = ordner.file("adresslehrdat.int");
        if (pipe)
            ASSERT_EQ(::mkfifo(datei.c_str(), 0644), 0);
        else
            std::filesystem::create_symlink("/dev/zero", datei);
        lehrertyp kartei;
        EXPECT_EQ(velmora::test::inout_code([&] { lade_kartei_beim_start(kartei, ordner.path() + "/"); }), 5) << pipe;
    }
}

} // namespace
} // namespace cardindex
