/*
 * Runs the daily challenge screen and the HUD's challenge button in a started camp session and
 * compares what they show with the challenge facade. StartCamp has to come first in a test,
 * because it stores the player before the session starts and then lets the camp settle. Progress
 * and claims then go through the facade or a bar's click, and frames are stepped by hand so that
 * the animated parts can be followed at a fixed rate.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "liveops/DailyChallengeDialog.h"
#include "liveops/challenges/Challenge.h"
#include "liveops/challenges/IChallenges.h"
#include "liveops/challenges/ui/ChallengeBar.h"
#include "liveops/challenges/ui/ChallengeButton.h"
#include "liveops/challenges/ui/ChallengeRewardWidget.h"
#include "liveops/challenges/ui/ChallengesProgress.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

constexpr const char* kScreenDoor = "9a70fb47-9290-4312-b302-65202970b5a4";
// The test expects this one to be claimable right after StartCamp, with no trigger raised for it.
constexpr const char* kScreenLogin = "3f0c2a57-8e1b-4d52-9a34-6b1d2e7c9f01";
// Five Destroy_Resources triggers are enough to make this one claimable.
constexpr const char* kScreenHarvest = "58d4da8e-3729-5f11-8855-ee6d4d68dd0e";
constexpr float kScreenFrame = 1.0F / 60.0F;

// The challenge screen in the camp, over the shipped sets and the real facade.
class ChallengesInGame : public session_test::Session {
protected:
    // The player is stored before Start so that the session begins with that record. The 90 frames
    // that follow the state change are 1.5 seconds at 60 frames a second.
    void StartCamp() {
        StoreHubPlayer({kScreenDoor});
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        session->Loop().RunFrames(90, kScreenFrame);  // the login's count is written
    }
    IChallenges& Facade() { return Project<IChallenges>(); }
    // Matches the type as well as the id, so an entry of another type with the same id is passed
    // over. An absent id throws, because a reference has no empty value to return.
    const Challenge& Current(const std::string& id) {
        for (const Challenge& challenge : Facade().CurrentChallenges()) {
            if (challenge.ChallengeId() == id && challenge.Type() == ChallengeType::Daily) {
                return challenge;
            }
        }
        throw std::logic_error("no daily challenge " + id);
    }
    // Gives the dialog 30 frames, half a second, before looking at it. A dialog that is missing or
    // inactive by then throws, so callers can use the returned reference without checking it.
    DailyChallengeDialog& Open() {
        SceneUi().OpenDialog<DailyChallengeDialog>();
        session->Loop().RunFrames(30, kScreenFrame);
        auto* dialog = SceneUi().GetDialog<DailyChallengeDialog>();
        if (dialog == nullptr || !dialog->IsActive()) {
            throw std::logic_error("the challenge screen did not open");
        }
        return *dialog;
    }
    // Reads the object's own flag and not its parents'. An unset reference counts as not shown, so
    // a true result also proves that the reference is filled.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.Get() != nullptr && object->ActiveSelf();
    }
};

// Claimable first, then in progress, then claimed; a claim flies its experience to the track,
// whose fill then grows at most a bar a second and lights the slot it reaches.
TEST_F(ChallengesInGame, TheScreenOrdersItsBarsAndTheTrackFillsAfterAClaim) {
    StartCamp();
    // One challenge is made claimable and another is claimed before the screen opens, so that all
    // three groups of the ordering are present in one list.
    Facade().IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 5);
    session->Loop().RunFrames(90, kScreenFrame);
    ASSERT_EQ(Facade().ClaimChallenge(Current(kScreenLogin)).result, ClaimResult::Success);

    DailyChallengeDialog& dialog = Open();
    EXPECT_TRUE(Project<ITimeService>().GameIsPaused()) << "the screen pauses the camp";
    const std::vector<ChallengeBar*>& bars = dialog.Bars();
    // Three bars are the least that give a first, a last and at least one between them for the
    // loop below.
    ASSERT_GE(bars.size(), 3U);
    EXPECT_EQ(bars.front()->TrackedChallenge()->ChallengeId(), kScreenHarvest);
    EXPECT_TRUE(Shown(bars.front()->claimableStateObject));
    EXPECT_FALSE(Shown(bars.front()->inProgressStateObject));
    EXPECT_EQ(bars.back()->TrackedChallenge()->ChallengeId(), kScreenLogin);
    EXPECT_TRUE(Shown(bars.back()->claimedStateObject));
    EXPECT_FALSE(Shown(bars.back()->unclaimedStateObject));
    // Skips the first and last bars, checked above. With three bars only index 1 is visited.
    for (std::size_t i = 1; i + 1 < bars.size(); ++i) {
        EXPECT_TRUE(Shown(bars[i]->inProgressStateObject)) << i;
    }
    EXPECT_EQ(bars.back()->claimedText->GetText(), "Log in");

    ChallengesProgress& track = *dialog.ChallengeProgress();
    ASSERT_EQ(track.RewardWidgets().size(), 5U);
    // The login claim alone has filled a fifth of the track, which reaches the first of the five
    // slots and leaves the second locked.
    EXPECT_FLOAT_EQ(track.CachedNormalizedValue(), 0.2F);
    EXPECT_EQ(track.RewardWidgets()[0]->CurrentState(), ChallengeRewardState::Claimable);
    EXPECT_EQ(track.RewardWidgets()[1]->CurrentState(), ChallengeRewardState::Locked);

    bars.front()->ClickPerformed();
    // The experience is in the save data as soon as the click returns, before any frame has run;
    // only the track's fill lags behind.
    EXPECT_EQ(Facade().GetSaveData()->dailyChallenges->collectedExperience, 40);
    float last = track.CachedNormalizedValue();
    // Stops at the target or after 240 frames, four seconds, so a fill that never arrives fails
    // below instead of looping forever. At one bar a second a frame may add about 0.0167, so going
    // from 0.2 to 0.4 takes at least 12 frames after the flight lands.
    for (int frame = 0; frame < 240 && track.CachedNormalizedValue() < 0.4F; ++frame) {
        session->Loop().RunFrames(1, kScreenFrame);
        EXPECT_LE(track.CachedNormalizedValue() - last, kScreenFrame + 1e-4F) << "frame " << frame;
        last = track.CachedNormalizedValue();
    }
    EXPECT_FLOAT_EQ(track.CachedNormalizedValue(), 0.4F) << "the flight landed and filled";
    EXPECT_EQ(track.RewardWidgets()[1]->CurrentState(), ChallengeRewardState::Claimable);
    EXPECT_EQ(track.RewardWidgets()[2]->CurrentState(), ChallengeRewardState::Locked);
    EXPECT_TRUE(bars.front()->gameObject()->ActiveSelf());
}

// The HUD button stands only in the hubs and the tutorial zone (this player is past the
// tutorial; the facade's tests show the zone without it).
TEST_F(ChallengesInGame, TheHudButtonShowsOnlyInTheHubsAndTheTutorialZone) {
    StartCamp();
    auto* button =
        dynamic_cast<ChallengeButton*>(SceneUi().GetDialog<GameplayDialog>()->GetChallengeButton());
    ASSERT_NE(button, nullptr);
    MapTypeProvider& map = Project<MapTypeProvider>();
    struct Case {
        MapType map;
        bool shown;
    };
    // The hidden maps come first, so the tutorial zone's case proves that the button comes back
    // and not merely that it was never hidden.
    for (const Case c : {Case{MapType::Expedition, false}, Case{MapType::Driving, false},
                         Case{MapType::ZombieNest, false}, Case{MapType::TutorialZone, true},
                         Case{MapType::AirportHub, true}, Case{MapType::DrivingToCampHub, true},
                         Case{MapType::CampHub, true}}) {
        map.SetMapType(c.map);
        // Asked for directly, since no frame runs between setting the map and reading the button.
        button->CheckShowState();
        EXPECT_EQ(button->IsActive(), c.shown) << EnumText(c.map);
    }
}

}  // namespace
}  // namespace game
