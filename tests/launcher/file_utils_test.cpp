#include "launcher/file_utils.h"

#include "tests/ui/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using launcher::datei_kopieren;

class FileUtils : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder / "prog"); }

    // The message of the error that the copy raises, or "" when it succeeds.
    template <class Error>
    static std::string message_of_copy(const std::string& quelle, const std::string& ziel)
    {
        try {
            datei_kopieren(quelle, ziel);
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }

    ScratchFolder folder;
};

class CopySizes : public FileUtils, public ::testing::WithParamInterface<std::size_t> {};

// Around the buffer size: a source of exactly 8192 bytes takes a second read
// that yields nothing.
TEST_P(CopySizes, CopiesTheWholeContents)
{
    std::string bytes(GetParam(), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 8192);
    ScratchFolder::write(folder / "cd/daten.bin", bytes);
    datei_kopieren(folder / "cd/daten.bin", folder / "prog/kopie.bin");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/kopie.bin"), bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CopySizes, ::testing::Values(0, 1, 8191, 8192, 8193, 3 * 8192 + 5));

TEST_F(FileUtils, IntoAFolderUnderTheSourcesName)
{
    ScratchFolder::write(folder / "cd/daten/schule.vlm", "plan");
    datei_kopieren(folder / "cd/daten/schule.vlm", folder / "prog");
    datei_kopieren(folder / "cd/daten/schule.vlm", folder / "prog/../prog/");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/schule.vlm"), "plan");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "prog"), {}), 1);
}

TEST_F(FileUtils, ReplacesAnExistingFileAndWritesOntoAnUnknownName)
{
    ScratchFolder::write(folder / "cd/neu.txt", "neu");
    ScratchFolder::write(folder / "prog/neu.txt", "a much longer old content");
    datei_kopieren(folder / "cd/neu.txt", folder / "prog");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/neu.txt"), "neu");
    // A "Path" naming no existing folder is taken as the target file's name.
    datei_kopieren(folder / "cd/neu.txt", folder / "prog/not-a-folder");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/not-a-folder"), "neu");
}

TEST_F(FileUtils, RelativeTargetIsTakenFromTheCurrentFolder)
{
    ScratchFolder::write(folder / "cd/a.txt", "a");
    const InFolder here(folder.path());
    datei_kopieren("cd/a.txt", "prog");
    EXPECT_EQ(ScratchFolder::read(folder / "prog/a.txt"), "a");
    EXPECT_EQ(launcher::voller_pfad("cd/../prog/"), std::filesystem::current_path().string() + "/prog/");
    EXPECT_EQ(launcher::voller_pfad(""), "");
}

TEST_F(FileUtils, SourceThatCannotBeOpened)
{
    for (const std::string& source : {folder / "cd/missing.txt", folder / "prog"})
        EXPECT_EQ(message_of_copy<launcher::EFOpenError>(source, folder / "target"),
                  "Datei " + source + " kann nicht geöffnet werden");
    EXPECT_FALSE(ScratchFolder::exists(folder / "target"));
}

TEST_F(FileUtils, TargetThatCannotBeCreated)
{
    ScratchFolder::write(folder / "cd/a.txt", "a");
    EXPECT_EQ(message_of_copy<launcher::EFCreateError>(folder / "cd/a.txt", folder / "none/a.txt"),
              "Datei " + folder.path() + "/none/a.txt kann nicht erstellt werden");
    // An empty "Path" value.
    EXPECT_EQ(message_of_copy<launcher::EFCreateError>(folder / "cd/a.txt", ""), "Datei  kann nicht erstellt werden");
    // The source is held against writing while it is copied.
    EXPECT_EQ(message_of_copy<launcher::EFCreateError>(folder / "cd/a.txt", folder / "cd"),
              "Datei " + folder.path() + "/cd/a.txt kann nicht erstellt werden");
    EXPECT_EQ(ScratchFolder::read(folder / "cd/a.txt"), "a");
}

TEST_F(FileUtils, FailedWriteIsReported)
{
    if (!ScratchFolder::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    ScratchFolder::write(folder / "cd/a.txt", "a");
    try {
        datei_kopieren(folder / "cd/a.txt", "/dev/full");
        ADD_FAILURE() << "no error";
    } catch (const rtl::InOutError& error) {
        EXPECT_EQ(error.code(), 101);
    }
}

TEST_F(FileUtils, HatAttribut)
{
    ScratchFolder::write(folder / "datei.txt", "x");
    ScratchFolder::write(folder / ".versteckt", "x");
    ScratchFolder::write(folder / "nur_lesen.txt", "x");
    std::filesystem::permissions(folder / "nur_lesen.txt", std::filesystem::perms::owner_read);
    const struct {
        std::string datei;
        std::uint16_t bits;
        bool erwartet;
    } cases[] = {
        {folder / "prog", launcher::fa_verzeichnis, true},
        {folder / "prog/", launcher::fa_verzeichnis, true},
        {folder / "datei.txt", launcher::fa_verzeichnis, false},
        {folder / "missing", launcher::fa_verzeichnis, false},
        {folder / "missing", 0, true},
        {folder / ".versteckt", launcher::fa_versteckt, true},
        {folder / "datei.txt", launcher::fa_versteckt, false},
        {folder / "nur_lesen.txt", launcher::fa_schreibgeschuetzt, true},
        {folder / "nur_lesen.txt", launcher::fa_schreibgeschuetzt | launcher::fa_verzeichnis, false},
        {folder / "datei.txt", launcher::fa_schreibgeschuetzt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launcher::hat_attribut(c.datei, c.bits), c.erwartet) << c.datei << " " << c.bits;
}

} // namespace
