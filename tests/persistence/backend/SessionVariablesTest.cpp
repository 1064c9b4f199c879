/*
 * Checks that two to four dotted numbers are split into the version and test group variables, and
 * that other version strings throw KitException.
 */
#include <gtest/gtest.h>

#include "persistence/backend/KitError.h"
#include "persistence/backend/SessionVariablesBuilder.h"

namespace game::gamekit {
namespace {

TEST(SessionVariablesTest, TheVersionGivesVersionAndTestGroup) {
    struct Case {
        const char* appVersion;
        const char* version;
        const char* testGroup;
    };
    // A missing third part shows up as -1. A fourth part of 0 is the group "0", which is not the
    // same as the empty group of a three-part version.
    const Case cases[] = {
        {"1.4.2", "1.4.2", ""},
        {"1.4.2.7", "1.4.2", "7"},
        {"1.4", "1.4.-1", ""},
        {"10.0.31.0", "10.0.31", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appVersion);
        const auto vars = BuildSessionVariables(c.appVersion, "device-0123456789");
        EXPECT_EQ(vars.size(), 3u);
        EXPECT_EQ(vars.at("device_id"), "device-0123456789");
        EXPECT_EQ(vars.at("version"), c.version);
        EXPECT_EQ(vars.at("test_group"), c.testGroup);
    }
}

TEST(SessionVariablesTest, AVersionThatIsNotDottedNumbersFails) {
    // The numeric entries fail by count or size: "1" has too few parts, "1.2.3.4.5" too many, and
    // 99999999999 does not fit a 32-bit integer.
    for (const char* bad :
         {"", "1", "1.", ".1", "1..2", "1.a", "1.2.3.4.5", "-1.2", "1.2-beta", "99999999999.1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(BuildSessionVariables(bad, "device-0123456789"), KitException);
    }
}

}  // namespace
}  // namespace game::gamekit
