/*
 * Drives the recording versions of the device services and checks both what they recorded and what
 * they logged. A refused address must leave no record but an error line, while a haptic play is
 * recorded even when it is not felt.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceActions.h"
#include "engine/device/Haptics.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(DeviceActionsTest, OpensOnlyWebAndMailAddresses) {
    struct Case {
        std::string url;
        bool opened;
    };
    // Schemes match in either case, but a bare scheme, a space, a line break or an overlong
    // address (here 8 + 9000 characters) is refused as a foreign scheme is.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"mailto:support@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nSet-Cookie: x", false},
        {"", false},
        {"https://" + std::string(9000, 'a'), false},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters so that the 9008-character row does not flood a failure message.
        SCOPED_TRACE(c.url.substr(0, 40));
        // Fresh for each row, so that neither an earlier error line nor an earlier opened address
        // counts for this one.
        LogCapture logs;
        RecordingDeviceActions device;
        EXPECT_EQ(device.OpenUrl(c.url), c.opened);
        EXPECT_EQ(device.OpenedUrls().size(), c.opened ? 1u : 0u);
        EXPECT_EQ(logs.Contains(LogLevel::Error, "only http, https and mailto"), !c.opened);
    }
}

TEST(DeviceActionsTest, RefusalsShowTheAddressWithoutItsControlCharacters) {
    LogCapture logs;
    RecordingDeviceActions device;
    device.OpenUrl("file:a\nb");
    EXPECT_TRUE(logs.Contains("\"file:a?b\""));
}

TEST(DeviceActionsTest, MemoryCollectionsAreCounted) {
    RecordingDeviceActions device;
    device.CollectMemory();
    device.CollectMemory();
    EXPECT_EQ(device.Collections(), 2);
}

TEST(HapticsTest, EveryPlayIsRecordedAndTheSwitchDecidesWhetherItIsFelt) {
    LogCapture logs;
    RecordingHaptics haptics;
    haptics.Play("mediumImpact");
    haptics.SetEnabled(false);
    haptics.Play("lightImpact");
    haptics.SetEnabled(true);
    // The switch is on again here, so the false recorded for this play comes from the empty name
    // alone.
    haptics.Play("");
    EXPECT_THAT(haptics.Plays(), ElementsAre(RecordingHaptics::Played{"mediumImpact", true},
                                             RecordingHaptics::Played{"lightImpact", false},
                                             RecordingHaptics::Played{"", false}));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "without a preset name"));
}

}  // namespace
}  // namespace engine
