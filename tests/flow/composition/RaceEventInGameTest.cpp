#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/CombatWeaponConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/SkinConfig.h"
#include "config/records/WeaponConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/device/FileLocalNotifications.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/FocusListener.h"
#include "items/preview/CharacterPreview.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "liveops/race/ui/RaceEventBotVisuals.h"
#include "liveops/race/ui/RaceEventCharactersPreview.h"
#include "liveops/race/ui/RaceEventDialog.h"
#include "liveops/race/ui/RaceEventJoinDialog.h"
#include "liveops/race/ui/RaceEventPanels.h"
#include "liveops/race/ui/RaceEventParticipantColumn.h"
#include "liveops/race/ui/RaceEventWidget.h"
#include "persistence/records/Resource.h"
#include "player/rig/Rig.h"
#include "player/rig/RigPart.h"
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
    // From the HUD through the join dialog; the bots are still being searched for.
    void StartJoining() {
        HudButton().CheckState();
        HudButton().ClickPerformed();
        Frames(5);
        SceneUi().GetDialog<RaceEventJoinDialog>()->joinButton->OnClick.Raise();
        Frames(3);
    }
    RaceEventParticipantData& Participant(RaceEventParticipantTypeId type) {
        for (auto& entry : *Record().raceEventParticipantsData) {
            if (entry.typeId == type) {
                return entry;
            }
        }
        throw std::logic_error("no such participant");
    }
    const CombatWeaponConfig& WeaponOn(HolsterType holster) {
        for (const auto& config : Project<IConfigsService>().WeaponEquipmentConfigs()) {
            const auto* weapon = dynamic_cast<const CombatWeaponConfig*>(config.get());
            if (weapon != nullptr && weapon->holsterType == holster && !weapon->visual.empty()) {
                return *weapon;
            }
        }
        throw std::logic_error("no weapon for the holster");
    }
    const BodyEquipmentConfig& FirstShirt() {
        for (const auto& config : Project<IConfigsService>().BodyEquipmentConfigs()) {
            const auto* body = dynamic_cast<const BodyEquipmentConfig*>(config.get());
            if (body != nullptr && body->GetType() == ItemType::Shirt) {
                return *body;
            }
        }
        throw std::logic_error("no shirt");
    }
};

template <typename TRenderer>
std::string MeshOf(const TRenderer* renderer) {
    return renderer != nullptr && renderer->SharedMesh() != nullptr ? renderer->SharedMesh()->name
                                                                    : "";
}

int ChildCount(const engine::Ref<engine::Transform>& parent) {
    return parent ? static_cast<int>(parent->ChildCount()) : -1;
}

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

// Each bot column dresses its bot in the looks its race drew: a skin's own parts on the rig, or
// in the default skin the drawn body pieces; the weapon on its holster, the tool of its level.
TEST_F(RaceEventInGame, EachBotWearsTheLooksItsRaceDrew) {
    StartCamp();
    StartJoining();
    // The looks set by hand before the first bot turns up, so nothing rests on the draw.
    std::vector<RaceEventParticipantTypeId> bots;
    for (const auto& entry : *Record().raceEventParticipantsData) {
        if (entry.typeId >= RaceEventParticipantTypeId::DefaultBot) {
            bots.push_back(entry.typeId);
        }
    }
    ASSERT_EQ(bots.size(), 3U);
    const CombatWeaponConfig& backWeapon = WeaponOn(HolsterType::Back);
    const CombatWeaponConfig& hipWeapon = WeaponOn(HolsterType::Hip);
    const BodyEquipmentConfig& shirt = FirstShirt();
    ASSERT_FALSE(shirt.equipmentMesh.empty()) << "a shipped shirt names the mesh a bot wears";
    auto looks = [](SkinTypeId skin, const std::string& shirtId, const std::string& weaponId,
                    int toolLevel) {
        RaceEventBotEquipmentData data;
        data.equippedSkinId = skin;
        data.shirtID = shirtId;
        data.weaponID = weaponId;
        data.toolLevel = toolLevel;
        return data;
    };
    Participant(bots[0]).botEquipmentData = looks(SkinTypeId::Zombie, shirt.Id, backWeapon.Id, 18);
    Participant(bots[1]).botEquipmentData = looks(SkinTypeId::Default, shirt.Id, hipWeapon.Id, 18);
    Participant(bots[2]).botEquipmentData->equippedSkinId = SkinTypeId::Unknown;
    Frames(int(3.6F / kRaceFrame));
    ASSERT_TRUE(Record().isPlayerJoined);

    auto botOf = [this](std::size_t column) -> RaceEventBotVisuals& {
        auto* bot = RaceDialog()
                        .botParticipantColumns[column]
                        ->characterVisuals->GetComponentInChildren<RaceEventBotVisuals>(true);
        if (bot == nullptr) {
            throw std::logic_error("no 3D bot in the column");
        }
        return *bot;
    };
    for (std::size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(botOf(i).TypeID(), bots[i]) << "column " << i;
    }
    RaceEventBotVisuals& skinned = botOf(0);
    const auto zombieSkin = Project<IConfigsService>().GetSkinConfig(SkinTypeId::Zombie);
    ASSERT_NE(skinned.rig->GetRigPart(ItemType::Head), nullptr);
    EXPECT_EQ(skinned.rig->GetRigPart(ItemType::Head)->gameObject()->Name(), zombieSkin->headAsset);
    EXPECT_EQ(skinned.rig->GetRigPart(ItemType::Boots)->gameObject()->Name(),
              zombieSkin->bootsAsset);
    EXPECT_NE(MeshOf(skinned.topRenderer.Get()), shirt.equipmentMesh)
        << "a skin's bot does not wear the drawn body pieces";
    EXPECT_EQ(ChildCount(skinned.backWeaponParent), 1);
    EXPECT_EQ(ChildCount(skinned.hipWeaponParent), 0);
    EXPECT_EQ(MeshOf(skinned.toolMeshFilter.Get()),
              Project<IConfigsService>().HarvestingToolConfig()->GetUpgradeConfig(18)->model);

    RaceEventBotVisuals& plain = botOf(1);
    EXPECT_EQ(MeshOf(plain.topRenderer.Get()), shirt.equipmentMesh);
    ASSERT_FALSE(plain.topRenderer->SharedMaterials().empty());
    EXPECT_EQ(plain.topRenderer->SharedMaterials()[0]->Name(), shirt.equipmentMaterial);
    EXPECT_EQ(plain.rig->GetRigPart(ItemType::Head)->gameObject()->Name(), "Skin_Default_Head");
    EXPECT_EQ(ChildCount(plain.hipWeaponParent), 1);
    EXPECT_EQ(ChildCount(plain.backWeaponParent), 0);
    // The next weapon replaces the worn one, whichever mount it hangs on.
    plain.CreateWeapon(backWeapon);
    EXPECT_EQ(ChildCount(plain.hipWeaponParent), 0);
    EXPECT_EQ(ChildCount(plain.backWeaponParent), 1);

    EXPECT_EQ(Participant(bots[2]).botEquipmentData->equippedSkinId, SkinTypeId::Default)
        << "a bot without a drawn skin keeps the default one";

    // Looks gone from the record: the figure keeps what it wears.
    Participant(bots[1]).botEquipmentData.reset();
    engine::LogCapture log;
    plain.RefreshEquipment();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bot equipment save data is null"));
    EXPECT_EQ(MeshOf(plain.topRenderer.Get()), shirt.equipmentMesh);
}

// The finish view's podium: the player's figure and each bot stand where their places stand,
// the player's plate carries the pointer, scores stay within the goal, the badge and the clip
// are the place's.
TEST_F(RaceEventInGame, TheFinishStandsEveryoneOnThePodiumByPlace) {
    StartCamp();
    StartJoining();
    Frames(int(3.6F / kRaceFrame));
    ASSERT_TRUE(Record().isPlayerJoined);
    RaceDialog().Close();
    Frames(5);
    const int goal = Race().Progress().MaxResources();
    Participant(RaceEventParticipantTypeId::FastBot).gatherPercentPerEvent = 1.2F;
    Participant(RaceEventParticipantTypeId::DefaultBot).gatherPercentPerEvent = 0.5F;
    Participant(RaceEventParticipantTypeId::SlowBot).gatherPercentPerEvent = 0.2F;
    Record().joinTime -= Race().Time().EventDuration() + 60;
    Record().playerCollectedResources = goal * 7 / 10;
    Frames(5);
    const std::map<RaceEventParticipantTypeId, int> places{
        {RaceEventParticipantTypeId::FastBot, 1},
        {RaceEventParticipantTypeId::Player, 2},
        {RaceEventParticipantTypeId::DefaultBot, 3},
        {RaceEventParticipantTypeId::SlowBot, 4}};
    for (const auto& [type, place] : places) {
        ASSERT_EQ(static_cast<int>(Race().Progress().GetPlace(type)), place);
    }

    HudButton().CheckState();
    HudButton().ClickPerformed();
    Frames(5);
    RaceEventFinishWidget& finish = *RaceDialog().finishWidget;
    ASSERT_TRUE(finish.gameObject()->ActiveSelf());
    RaceEventCharactersPreview& podium = *finish.charactersWidget->charactersPreview;
    auto at = [&podium](int place) -> const RaceEventFinishPositionData& {
        for (const auto& data : podium.finishPositionDatas) {
            if (data.place == place) {
                return data;
            }
        }
        throw std::logic_error("no stand for the place");
    };
    auto same = [](const engine::Vector3& a, const engine::Vector3& b) {
        return (a - b).Magnitude() < 1e-3F;
    };

    EXPECT_TRUE(same(podium.playerCharacter->LocalPosition(), at(2).standPosition));
    const RaceEventFinishInfoWidget& playerPlate = *at(2).finishInfoWidget;
    EXPECT_TRUE(playerPlate.pointer->ActiveSelf());
    EXPECT_EQ(playerPlate.nameText->GetText(), Race().GetPlayerName());
    EXPECT_EQ(playerPlate.scoreText->GetText(), std::to_string(goal * 7 / 10));
    ASSERT_NE(podium.playerPreview->IdleClip(), nullptr);
    EXPECT_EQ(podium.playerPreview->IdleClip()->clip.Key(), podium.finishClips[1].clip.Key());

    ASSERT_EQ(podium.bots.size(), 3U);
    for (const auto& bot : podium.bots) {
        const int place = places.at(bot->TypeID());
        EXPECT_TRUE(same(bot->transform()->LocalPosition(), at(place).standPosition))
            << "bot of place " << place;
        const RaceEventFinishInfoWidget& plate = *at(place).finishInfoWidget;
        EXPECT_FALSE(plate.pointer->ActiveSelf());
        EXPECT_EQ(plate.nameText->GetText(), Race().GetParticipantName(bot->TypeID()));
    }
    EXPECT_EQ(at(1).finishInfoWidget->scoreText->GetText(), std::to_string(goal))
        << "past the goal the plate shows the goal";

    ASSERT_NE(finish.rewardImage->GetSprite(), nullptr);
    EXPECT_EQ(finish.rewardImage->GetSprite()->name, finish.rewardsSprites[1]);
    EXPECT_EQ(finish.rewardInfoText->GetText(), Project<ILocalizationService>().GetLocalizedString(
                                                    "RACE_EVENT_REWARD_INFO_SECOND_PLACE"));
}

}  // namespace
}  // namespace game
