/*
 * Checks the compass service together with its repository: a remote switch decides whether Display
 * makes anything, and pausing, resuming and disabling act on the compasses held. Display returns
 * the id under which the repository keeps the compass, and the arrow stock shows what was taken
 * and given back. Refused ids are checked through the error log.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/config/ConfigTestSupport.h"
#include "tests/world/compass/CompassFixture.h"
#include "world/compass/CompassRepository.h"
#include "world/compass/CompassService.h"

namespace game::compass_test {
namespace {

class CompassServiceTest : public CompassFixture {
protected:
    std::string Display(engine::Vector3 target) { return service.Display(target).Result(); }

    // The service is built from the repository and the configs, so it is declared after both; the
    // stock comes from the base fixture and exists already.
    config_test::ServiceRig configs;
    CompassRepository repository;
    CompassService service{repository, stock, configs.service};
};

TEST_F(CompassServiceTest, SwitchedOffRemotelyADisplayMakesNothing) {
    ASSERT_FALSE(configs.service.RemoteGameConfig().enableCompassNavigation) << "off by default";
    EXPECT_EQ(Display({0.0F, 0.0F, 10.0F}), "");
    EXPECT_EQ(stock.compasses, 0) << "no tracker taken";

    // The same service is used again, so the switch is read at each Display and not just once at
    // construction.
    configs.service.RemoteGameConfig().enableCompassNavigation = true;
    const std::string guid = Display({0.0F, 0.0F, 10.0F});
    // The usual text form of a GUID: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(guid.size(), 36U);
    ASSERT_NE(repository.GetCompass(guid), nullptr);
    EXPECT_EQ(stock.ArrowsOut(), 1) << "the first trail starts at once";
}

TEST_F(CompassServiceTest, PauseResumeAndDisableReachEveryCompass) {
    configs.service.RemoteGameConfig().enableCompassNavigation = true;
    const std::string first = Display({0.0F, 0.0F, 10.0F});
    const std::string second = Display({10.0F, 0.0F, 0.0F});
    // Lets both trails get under way, so that Pause has arrows to take back.
    Run(0.3F);
    service.Pause();
    EXPECT_EQ(stock.ArrowsOut(), 0);
    EXPECT_TRUE(repository.GetCompass(first)->IsPaused());
    service.Resume();
    EXPECT_EQ(stock.ArrowsOut(), 2) << "a fresh trail each";
    EXPECT_EQ(repository.GetCompass(second)->CycleCount(), 1);

    service.Disable(first);
    EXPECT_EQ(repository.GetCompasses().size(), 1U);
    // Trackers are listed in the order they were made, so index 0 belongs to the first compass.
    EXPECT_FALSE(stock.trackers[0]->gameObject()->ActiveSelf()) << "its tracker is back";
    service.Disable("");  // nothing, silently
    service.DisableAll();
    EXPECT_TRUE(repository.GetCompasses().empty());
    EXPECT_EQ(stock.ArrowsOut(), 0);
    // Covers the whole test, including the Disable with an empty id and the DisableAll after one
    // compass was already gone.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Compass"));
}

TEST_F(CompassServiceTest, TheRepositoryNamesWhatItRefuses) {
    // Made straight from the stock, past the service, so the switch does not matter and the
    // repository does not know the compass until it is added.
    const std::shared_ptr<CompassModel> compass = Compass({0.0F, 0.0F, 10.0F});
    repository.AddCompass(compass);
    repository.AddCompass(compass);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Compass with GUID " + compass->Guid() +
                                                          " already exists in the repository."));
    EXPECT_EQ(repository.GetCompasses().size(), 1U);

    const struct {
        const char* guid;
        const char* logged;  // "" for none
    } cases[] = {
        {"", ""},
        {"unknown", "Compass with GUID unknown not found in the repository."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guid);
        // A new capture for each case starts its count at zero, apart from the duplicate error
        // logged above.
        engine::LogCapture quiet;
        EXPECT_EQ(repository.GetCompass(c.guid), nullptr);
        service.Disable(c.guid);
        // GetCompass and Disable each report an unknown id once, which makes 2; an empty id is
        // passed over by both without a message.
        EXPECT_EQ(quiet.Count("Compass with GUID"), *c.logged == '\0' ? 0 : 2);
        if (*c.logged != '\0') {
            EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, c.logged));
        }
    }
    repository.RemoveCompass(*compass);
    EXPECT_TRUE(repository.GetCompasses().empty());
}

}  // namespace
}  // namespace game::compass_test
