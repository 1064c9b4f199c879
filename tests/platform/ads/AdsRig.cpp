/*
 * Runs the real ad module in tests against a recording host, scripted ad outcomes and simulated
 * time. StartRun builds a new mediation and module on the fixture's host and stored settings, then
 * Step and StepUntil advance the engine clock and the task scheduler together, frame by frame.
 * What the module sends lands in the host's event list, which tests read back by name. The clock
 * and scheduler are reached through static calls, so the fixture resets both before and after a
 * test to keep one test's tasks and time out of the next.
 */
#include "tests/platform/ads/AdsRig.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

namespace game::testing {

std::vector<RecordingAdsHost::Event> RecordingAdsHost::Named(const std::string& name) const {
    std::vector<Event> named;
    for (const Event& event : events) {
        if (event.name == name) {
            named.push_back(event);
        }
    }
    return named;
}

void RecordingAdsHost::SendAdEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& networkName, const std::string&,
                                   double revenue, const std::string& context, bool batchMode) {
    // The values follow the field order of Event. The network placement id is dropped, so a test
    // cannot check it here.
    events.push_back({eventName, placement, networkName, revenue, context, batchMode});
}

void RecordingAdsHost::SendEvent(const std::string& eventName, const std::string& context) {
    events.push_back({eventName, "", "", 0.0, context, true});
}

void RecordingAdsHost::SendEventAfterInit(const std::string& eventName,
                                          const std::string& context) {
    // Recorded at once, even while sdkInitialized is false.
    SendEvent(eventName, context);
}

void RecordingAdsHost::CrashlyticsCustomKey(const std::string&, const std::string&) {}

LocalAdOutcome Fill(double revenue, std::string network) {
    LocalAdOutcome outcome;
    outcome.network = std::move(network);
    outcome.network_placement = "local-placement";
    outcome.creative_id = "creative-1";
    outcome.revenue = revenue;
    return outcome;
}

LocalAdOutcome NoFill() {
    LocalAdOutcome outcome;
    outcome.fill = false;
    outcome.error = "No fill";
    return outcome;
}

AdsTest::AdsTest() {
    engine::TaskScheduler::Current().Reset();
    engine::Time::ResetForTests();
    host.adInternals.interstitial_id = "local-interstitial";
    host.adInternals.rewarded_id = "local-rewarded";
    host.adInternals.banner_id = "local-banner";
    host.internals.banner_enabled = false;
    script.load_seconds = 0.5;
    script.ad_seconds = 5.0;
    script.interstitial = {Fill()};
    script.rewarded = {Fill()};
    script.banner = {Fill()};
}

AdsTest::~AdsTest() {
    // The module was built on the mediation, so it goes first, and the scheduler is reset only
    // once both are gone.
    ads.reset();
    mediation.reset();
    engine::TaskScheduler::Current().Reset();
    engine::Time::ResetForTests();
}

void AdsTest::StartRun() {
    // Assigning the new mediation destroys the old one, so the module using it must be gone by
    // then. Clock, host and settings carry on from the previous run.
    ads.reset();
    mediation = std::make_unique<LocalAdMediation>(script);
    ads = std::make_unique<VantrelAds>(VantrelAds::Services{.mediation = *mediation,
                                                            .attribution = attribution,
                                                            .plugin = plugin,
                                                            .settings = settings,
                                                            .host = host,
                                                            .sdkKey = "local-sdk-key"});
    ads->LoadRevenueData();
    ads->Init();
}

void AdsTest::Step(double seconds) {
    // The added half rounds to the nearest frame: 0.15 / 0.05 comes out just under 3 in binary and
    // would otherwise be cut to 2 frames.
    const int frames = static_cast<int>(seconds / 0.05 + 0.5);
    for (int i = 0; i < frames; ++i) {
        // Time moves before the update phase, so tasks see the new frame's time.
        engine::Time::BeginFrame(0.05f);
        engine::TaskScheduler::Current().RunUpdatePhase();
    }
}

double AdsTest::StepUntil(const std::function<bool()>& done, double limit) {
    const int frames = static_cast<int>(limit / 0.05);
    for (int i = 0; i < frames; ++i) {
        // Tested before stepping, so a condition that already holds costs no game time. The test
        // after the loop covers the last frame.
        if (done()) {
            return Now();
        }
        engine::Time::BeginFrame(0.05f);
        engine::TaskScheduler::Current().RunUpdatePhase();
    }
    return done() ? Now() : -1.0;
}

double AdsTest::Now() const {
    return engine::Time::TimeSinceStart();
}

}  // namespace game::testing
