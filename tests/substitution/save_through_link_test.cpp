// The substitution file saved through a symbolic link.
#include "substitution/substitution_file.h"

#include "tests/support/save_through_link.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveThroughLink, SubstitutionFile)
{
    substitution::vertretungstabelle vertretung{};
    velmora::test::expect_saved_through_links("montag.vtp", [&](const std::string& folder, const std::string& name) {
        substitution::speichere_vertretung(folder + "/" + name, vertretung, "ME");
    });
}

} // namespace
