#include <gtest/gtest.h>

#include "config/MediumImpactHaptic.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "tests/config/ConfigTestSupport.h"

namespace config_test {
namespace {

constexpr const char* kWarning = "[Holder] No haptics table: nothing is felt";

// Each play is felt as the shipped database's medium impact; without a database (or its
// haptics table) nothing is felt and the holder's warning comes once, not on every play.
TEST(MediumImpactHaptic, PlaysTheTablesPresetAndSaysOnceWhenThereIsNoTable) {
    ServiceRig rig;
    engine::RecordingHaptics haptics;
    MediumImpactHaptic haptic(kWarning);
    haptic.Play();
    EXPECT_TRUE(haptics.Plays().empty()) << "not yet bound";

    haptic.Init(rig.service, haptics);
    engine::LogCapture log;
    haptic.Play();
    haptic.Play();
    EXPECT_TRUE(haptics.Plays().empty());
    EXPECT_EQ(log.Count(kWarning), 1);

    rig.service.Load();
    haptic.Play();
    ASSERT_EQ(haptics.Plays().size(), 1U);
    EXPECT_EQ(haptics.Plays().front().preset, "mediumImpact");
}

}  // namespace
}  // namespace config_test
