/*
 * Tests the rtl error types. InOutError turns a numeric code into a German text, and the other
 * errors build their messages from a path and a reason. inout_code_for_errno maps an errno value
 * to such a code, consulting the path for missing-file errors.
 */
#include "rtl/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/support/test_folder.h"

namespace {

using rtl::InOutError;

TEST(InOutError, GermanTextsByCode)
{
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {2, "Datei nicht gefunden"},
        {3, "Ungültiger Dateiname"},
        {4, "Zu viele geöffnete Dateien"},
        {5, "Dateizugriff verweigert"},
        {100, "Versuch hinter dem Dateiende zu lesen"},
        {101, "Zu wenig Speicherplatz"},
        {106, "Ungültige numerische Eingabe"},
        {123, "E/A-Fehler 123"},
        {1005, "E/A-Fehler 1005"},
        {32, "E/A-Fehler 32"},
    };
    // Codes without a table text fall back to "E/A-Fehler" followed by the number.
    for (const auto& c : cases) {
        const InOutError error(c.code);
        EXPECT_EQ(error.code(), c.code);
        EXPECT_STREQ(error.what(), c.message) << "code " << c.code;
    }
}

TEST(InOutError, IsAnErrorOfTheRunTimeLayer)
{
    try {
        throw InOutError(2);
    } catch (const rtl::Error& error) {
        EXPECT_STREQ(error.what(), "Datei nicht gefunden");
    }
}

TEST(OtherErrors, Texts)
{
    EXPECT_STREQ(rtl::ConvertError("1a").what(), "'1a' ist kein gültiger Integerwert");
    EXPECT_STREQ(rtl::FileOpenError("/x/a.txt", "Grund").what(), "Datei /x/a.txt kann nicht geöffnet werden. Grund");
    EXPECT_STREQ(rtl::FileCreateError("/x/a.txt", "Grund").what(),
                 "Datei \"/x/a.txt\" kann nicht erstellt werden. Grund");
}

TEST(ErrnoMapping, CodesOfTheRunTimeLibrary)
{
    // A real folder is needed because ENOENT is told apart by whether the file's folder exists: 2
    // when it does, 3 when it does not.
    const velmora::test::TestFolder folder;
    const std::string in_existing_folder = folder.file("a.vlm");
    const std::string in_missing_folder = folder.file("fehlt/a.vlm");
    const struct {
        int err;
        const std::string& path;
        int code;
    } cases[] = {
        {ENOENT, in_existing_folder, 2},
        {ENOENT, in_missing_folder, 3},
        {ENOTDIR, in_existing_folder, 3},
        {ENAMETOOLONG, in_existing_folder, 3},
        {EACCES, in_existing_folder, 5},
        {EPERM, in_existing_folder, 5},
        {EROFS, in_existing_folder, 5},
        {EISDIR, in_existing_folder, 5},
        {EMFILE, in_existing_folder, 4},
        {ENFILE, in_existing_folder, 4},
        {ENOSPC, in_existing_folder, 101},
        {EDQUOT, in_existing_folder, 101},
        // Errno values that equal a code of the table are none of its errors.
        {EBUSY, in_existing_folder, 1016},
        {EIO, in_existing_folder, 1005},
        {ENETDOWN, in_existing_folder, 1100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::inout_code_for_errno(c.err, c.path), c.code) << "errno " << c.err << " on " << c.path;
}

TEST(ErrnoMapping, FileNameWithoutFolderIsInTheCurrentFolder)
{
    // A bare name is looked up in the current folder and "/a.vlm" in the root, both of which
    // exist, so ENOENT gives 2.
    EXPECT_EQ(rtl::inout_code_for_errno(ENOENT, "a.vlm"), 2);
    EXPECT_EQ(rtl::inout_code_for_errno(ENOENT, "/a.vlm"), 2);
}

TEST(ErrnoMapping, ThrowRaisesTheMappedCode)
{
    try {
        // The mapped code and its text reach the caller in the thrown InOutError.
        rtl::throw_inout_for_errno(ENOSPC, "a.vlm");
        FAIL() << "no error raised";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.code(), 101);
        EXPECT_STREQ(error.what(), "Zu wenig Speicherplatz");
    }
}

TEST(ErrnoMapping, ReasonsInGerman)
{
    EXPECT_EQ(rtl::reason_for_errno(ENOENT), "Das System kann die angegebene Datei nicht finden");
    EXPECT_EQ(rtl::reason_for_errno(ENOTDIR), "Das System kann den angegebenen Pfad nicht finden");
    EXPECT_EQ(rtl::reason_for_errno(EACCES), "Dateizugriff verweigert");
    EXPECT_EQ(rtl::reason_for_errno(ENOSPC), "Zu wenig Speicherplatz");
}

} // namespace
