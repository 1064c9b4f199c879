#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/device/FileLocalNotifications.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/FocusListener.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "liveops/race/ui/RaceEventDialog.h"
#include "liveops/race/ui/RaceEventJoinDialog.h"
#include "liveops/race/ui/RaceEventPanels.h"
#include "liveops/race/ui/RaceEventParticipantColumn.h"
#include "liveops/race/ui/RaceEventWidget.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

constexpr float kRaceFrame = 1.0F / 30.0F;

// The scheduled reminders of that title; the camp's other jobs have theirs beside them.
std::vector<engine::LocalNotification> RaceReminders(const engine::FileLocalNotifications& device,
                                                     const std::string& title) {
    std::vector<engine::LocalNotification> found;
    for (const auto& entry : device.Entries()) {
        if (entry.notification.title == title) {
            found.push_back(entry.notification);
        }
    }
    return found;
}

// The race in the camp through the shipped composition, online against the local server: the
// HUD button, the join dialog, the bot search, the player's gains, the reminders and the claim.
class RaceEventInGame : public session_test::ServerBackedSession {
protected:
    RaceEventInGame() : ServerBackedSession("race-event") {}

    void StartCamp() {
        Boot();
        StoreHubPlayer();
        RunToHub();
        // Joining always open, so the run does not depend on the calendar.
        Project<IConfigsService>().RemoteGameConfig().raceEventStartTimeStamp = 0;
        Frames(10);
    }
    IUIManager& SceneUi() { return *Project<UIManagerProvider>().UIManager; }
    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kRaceFrame);
    }
    IRaceEventFacade& Race() { return Project<IRaceEventFacade>(); }
    RaceEventData& Record() { return Race().Saves().GetEventData(); }
    RaceEventWidget& HudButton() {
        auto* gameplay = SceneUi().GetDialog<GameplayDialog>();
        auto* button = gameplay != nullptr
                           ? gameplay->gameObject()->GetComponentInChildren<RaceEventWidget>(true)
                           : nullptr;
        if (button == nullptr) {
            throw std::logic_error("no race button on the HUD");
        }
        return *button;
    }
    RaceEventDialog& RaceDialog() { return *SceneUi().GetDialog<RaceEventDialog>(); }
};

TEST_F(RaceEventInGame, JoinFromTheHudGatherAndClaimThePlace) {
    StartCamp();
    RaceEventWidget& button = HudButton();
    button.CheckState();
    ASSERT_TRUE(button.IsActive()) << "the race can be joined";
    Frames(2);
    EXPECT_EQ(button.bottomText->GetText(), "Resource\nrace");
    EXPECT_TRUE(button.notification->ActiveSelf());

    HudButton().ClickPerformed();
    Frames(5);
    auto* join = SceneUi().GetDialog<RaceEventJoinDialog>();
    ASSERT_NE(join, nullptr);
    ASSERT_TRUE(join->IsActive());
    join->joinButton->OnClick.Raise();
    Frames(int(0.5F / kRaceFrame));
    RaceEventDialog& dialog = RaceDialog();
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_FALSE(Record().isPlayerJoined) << "joined once the bots are found";
    EXPECT_TRUE(dialog.loadingWidget->ActiveSelf());
    EXPECT_TRUE(dialog.botParticipantColumns[0]->participantName->GetText().empty());
    Frames(int(0.7F / kRaceFrame));
    EXPECT_FALSE(dialog.botParticipantColumns[0]->participantName->GetText().empty())
        << "the first bot after a second";
    EXPECT_TRUE(dialog.botParticipantColumns[1]->participantName->GetText().empty());
    Frames(int(2.2F / kRaceFrame));
    EXPECT_FALSE(dialog.botParticipantColumns[2]->participantName->GetText().empty());
    EXPECT_TRUE(Record().isPlayerJoined);
    EXPECT_EQ(dialog.playerParticipantColumn->participantName->GetText(), "You");
    EXPECT_FALSE(dialog.loadingWidget->ActiveSelf());
    Frames(30);
    EXPECT_TRUE(dialog.tutorialWidget->gameObject()->ActiveSelf()) << "the first join's tutorial";
    EXPECT_EQ(Record().tutorialSeenCount, 1);
    dialog.Close();
    Frames(30);

    // Away from the game: the race's end is its one reminder, however often focus goes.
    auto& device =
        dynamic_cast<engine::FileLocalNotifications&>(Project<engine::ILocalNotifications>());
    FocusListener::OnApplicationFocused().Raise(false);
    FocusListener::OnApplicationFocused().Raise(false);
    EXPECT_TRUE(RaceReminders(device, "A new race starts").empty()) << "joined: no start";
    const auto raceEnd = RaceReminders(device, "The race is over");
    ASSERT_EQ(raceEnd.size(), 1U);
    const auto ahead =
        raceEnd[0].fireTimeUnix - std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
    EXPECT_NEAR(static_cast<double>(ahead), 240 * 60, 120) << "the race's four hours";
    FocusListener::OnApplicationFocused().Raise(true);
    EXPECT_TRUE(device.Entries().empty());

    Project<IInventory>().GetResource("Wood")->Add(120, "harvesting");
    Frames(3);
    EXPECT_EQ(Record().playerCollectedResources, 120);

    // The race runs out: the finish, the podium place's rewards and the race closed.
    // Four hours on: the race's start moves back, as the clock does not run with the frames.
    Record().joinTime -= Race().Time().EventDuration() + 60;
    Record().playerCollectedResources = 10'000;
    Frames(5);
    ASSERT_TRUE(Race().IsRewardNotClaimed());
    Frames(2);
    EXPECT_EQ(HudButton().bottomText->GetText(), "Finished") << "the button refreshes each frame";
    EXPECT_TRUE(HudButton().claimVFX->ActiveSelf());
    const int coins = Project<IInventory>().GetResource("currency_coins")->Amount();
    HudButton().ClickPerformed();
    Frames(5);
    RaceEventFinishWidget& finish = *RaceDialog().finishWidget;
    ASSERT_TRUE(finish.gameObject()->ActiveSelf());
    EXPECT_EQ(finish.rewardInfoText->GetText(), "First place! The best reward is yours.");
    finish.claimButton->OnClick.Raise();
    Frames(10);
    EXPECT_TRUE(Record().isRewardsClaimed);
    EXPECT_TRUE(Record().raceEventParticipantsData->empty());
    EXPECT_EQ(Project<IInventory>().GetResource("currency_coins")->Amount(), coins + 3000);
    HudButton().CheckState();
    EXPECT_FALSE(HudButton().IsActive()) << "claimed: nothing to show until the next window";
}

TEST_F(RaceEventInGame, ClosingDuringTheSearchJoinsNothing) {
    StartCamp();
    HudButton().CheckState();
    HudButton().ClickPerformed();
    Frames(5);
    SceneUi().GetDialog<RaceEventJoinDialog>()->joinButton->OnClick.Raise();
    Frames(int(1.5F / kRaceFrame));
    RaceDialog().Close();
    Frames(int(4.0F / kRaceFrame));
    EXPECT_FALSE(Record().isPlayerJoined);
    EXPECT_EQ(Record().tutorialSeenCount, 0);
}

TEST_F(RaceEventInGame, BeforeJoiningTheReminderIsTheNextRace) {
    StartCamp();
    auto& device =
        dynamic_cast<engine::FileLocalNotifications&>(Project<engine::ILocalNotifications>());
    Project<IConfigsService>().RemoteGameConfig().raceEventStartTimeStamp =
        Project<ITimeService>().Now().ToUnixSeconds() - 3600;
    FocusListener::OnApplicationFocused().Raise(false);
    EXPECT_EQ(RaceReminders(device, "A new race starts").size(), 1U);
    EXPECT_TRUE(RaceReminders(device, "The race is over").empty()) << "not joined: no finish";
}

}  // namespace
}  // namespace game
