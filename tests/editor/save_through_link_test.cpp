// The editor's saves through symbolic links, and its readers on special files.
#include "editor/name_list.h"
#include "model/plan_file.h"
#include "editor/uvd_export.h"

#include "rtl/errors.h"
#include "tests/support/save_through_link.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

using namespace editor;

std::unique_ptr<plantyp> some_plan()
{
    auto plan = std::make_unique<plantyp>();
    std::memset(plan.get(), 'p', sizeof(plantyp));
    return plan;
}

TEST(SaveThroughLink, PlanFile)
{
    const auto plan = some_plan();
    velmora::test::expect_saved_through_links(
        "plan.vlm", [&](const std::string& folder, const std::string& name) { speichere_plan(*plan, folder + "/" + name); });
}

TEST(SaveThroughLink, NameList)
{
    const namensliste liste{{"MA", "Mathematik", true}, {"frei", "", false}};
    velmora::test::expect_saved_through_links(
        "faecher.txt", [&](const std::string& folder, const std::string& name) { schreibe_namensliste(folder + "/" + name, liste); });
}

TEST(SaveThroughLink, LessonDistributionExport)
{
    const auto plan = std::make_unique<plantyp>();
    velmora::test::expect_saved_through_links("uvd.txt", [&](const std::string& folder, const std::string&) {
        exportiere_uvd(*plan, folder + "/", [](std::string_view code) { return std::string(code); });
    });
}

// A pipe would hold the open for ever: it is refused like a folder.
TEST(SpecialFiles, NameListThatIsAPipeIsRefused)
{
    velmora::test::TestFolder folder;
    const std::string pipe = folder.file("faecher.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    try {
        lies_namensliste(pipe);
        ADD_FAILURE() << "no error";
    } catch (const rtl::FileOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Datei " + pipe + " kann nicht geöffnet werden. Dateizugriff verweigert");
    }
}

} // namespace
