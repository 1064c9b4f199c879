/*
 * Plays the race event in the camp from the HUD button to the claimed reward, with its follow-up
 * offer, reminders, bots and podium. Every test begins with StartCamp; the race is then joined
 * through the dialogs, where the bot search takes a few seconds of frames, or directly through the
 * facade. Searches and animations advance by running frames, while the end of a race or an offer
 * is reached by moving its stored time. The fixture's accessors look services up on each call and
 * hand out live records, so what a test writes takes effect in the running race.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/CombatWeaponConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/SkinConfig.h"
#include "config/records/StoreProductConfig.h"
#include "config/records/WeaponConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/ui/RewardDialog.h"
#include "engine/core/Log.h"
#include "engine/device/FileLocalNotifications.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/FocusListener.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TimeHelper.h"
#include "items/preview/CharacterPreview.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "liveops/race/IShowRaceEventOfferCommand.h"
#include "liveops/race/ui/RaceEventBotVisuals.h"
#include "liveops/race/ui/RaceEventBoxWidget.h"
#include "liveops/race/ui/RaceEventBoxesPile.h"
#include "liveops/race/ui/RaceEventCharactersPreview.h"
#include "liveops/race/ui/RaceEventDialog.h"
#include "liveops/race/ui/RaceEventJoinDialog.h"
#include "liveops/race/ui/RaceEventPanels.h"
#include "liveops/race/ui/RaceEventParticipantColumn.h"
#include "liveops/race/ui/RaceEventRewardInfoWidget.h"
#include "liveops/race/ui/RaceEventWidget.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "player/rig/Rig.h"
#include "player/rig/RigPart.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/dialogs/race/RaceEventOfferDialog.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferTimerWidget.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/widgets/ItemWidget.h"

namespace game {
namespace {

// Thirty frames to the second. Spans written as int(seconds / kRaceFrame) are truncated, so one
// may come out a frame short; the expected moments below leave room for that.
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
        // The start time is changed when the camp is already running, so a few frames pass for it
        // to be noticed.
        Frames(10);
    }
    IUIManager& SceneUi() { return *Project<UIManagerProvider>().UIManager; }
    // The condition is never true, so the full count of frames runs and the result of the wait
    // carries no meaning.
    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kRaceFrame);
    }
    IRaceEventFacade& Race() { return Project<IRaceEventFacade>(); }
    RaceEventData& Record() { return Race().Saves().GetEventData(); }
    // Finds the button even while it is switched off, which the tests need when they refresh it
    // with CheckState or expect it hidden. A missing dialog or button throws rather than giving a
    // null reference.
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
        // CheckState comes first, so the button has the current race state when it is clicked. The
        // five frames let the join dialog open before its button is raised.
        HudButton().CheckState();
        HudButton().ClickPerformed();
        Frames(5);
        SceneUi().GetDialog<RaceEventJoinDialog>()->joinButton->OnClick.Raise();
        Frames(3);
    }
    // The result refers to the entry in the saved record, so a test can change a bot's looks or
    // speed through it. The participant list must already exist, which is the case once joining
    // has started; an unknown type throws.
    RaceEventParticipantData& Participant(RaceEventParticipantTypeId type) {
        for (auto& entry : *Record().raceEventParticipantsData) {
            if (entry.typeId == type) {
                return entry;
            }
        }
        throw std::logic_error("no such participant");
    }
    // Takes the first shipped weapon for the holster that names a visual. Other equipment fails
    // the cast and is passed over, and a weapon without a visual would leave nothing to count on
    // the mount.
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
    RaceEventOfferDialog& OfferDialog() { return *SceneUi().GetDialog<RaceEventOfferDialog>(); }
    std::vector<StoreProductTypeId> OfferedPacks() {
        std::vector<StoreProductTypeId> packs;
        for (const auto& config : OfferDialog().Configs()) {
            packs.push_back(config->type);
        }
        return packs;
    }
    std::string OfferTimerText() {
        const engine::Text* text = OfferDialog().timerWidget->timerText.Get();
        return text != nullptr ? text->GetText() : "no timer";
    }
    // Formats an empty time span with the game's own helper and localisation, so the tests compare
    // with whatever a run-out timer reads in the current language.
    std::string ZeroTimerText() {
        return Helper::Time().ConvertTimeSpanToFancyString({}, Project<ILocalizationService>());
    }
    std::shared_ptr<ShopSaveData> Shop() {
        return Project<ISaveDataService>().LoadData<ShopSaveData>();
    }
    // The race offer's saved run.
    ShopLimitedOfferInfo* OfferRun() {
        // Gives a pointer to the saved run itself, so a test can move its end time, or null when
        // no run with the offer's identifier is stored. The tests fetch it again after each
        // command.
        const std::string id =
            Project<IOfferServices>().Info().GetOfferIdentifier(RaceEventOfferDialog::kOffer);
        for (ShopLimitedOfferInfo& run : Shop()->limitedOffers) {
            if (run.uniqueId == id) {
                return &run;
            }
        }
        return nullptr;
    }
    std::int64_t NowSeconds() { return Project<ITimeService>().Now().ToUnixSeconds(); }
};

// A missing renderer or mesh gives an empty name instead of a crash, so a caller that expects a
// certain mesh must first know that the expected name is not empty.
template <typename TRenderer>
std::string MeshOf(const TRenderer* renderer) {
    return renderer != nullptr && renderer->SharedMesh() != nullptr ? renderer->SharedMesh()->name
                                                                    : "";
}

// An unassigned mount gives -1, which keeps it apart from an assigned mount with nothing on it, 0.
int ChildCount(const engine::Ref<engine::Transform>& parent) {
    return parent ? static_cast<int>(parent->ChildCount()) : -1;
}

TEST_F(RaceEventInGame, JoinFromTheHudGatherAndClaimThePlace) {
    StartCamp();
    RaceEventWidget& button = HudButton();
    button.CheckState();
    ASSERT_TRUE(button.IsActive()) << "the race can be joined";
    // The text is read after two frames, as the button refreshes its labels while frames run.
    Frames(2);
    EXPECT_EQ(button.bottomText->GetText(), "Resource\nrace");
    EXPECT_TRUE(button.notification->ActiveSelf());

    HudButton().ClickPerformed();
    Frames(5);
    auto* join = SceneUi().GetDialog<RaceEventJoinDialog>();
    ASSERT_NE(join, nullptr);
    ASSERT_TRUE(join->IsActive());

    // The places' rewards from the join call: a cell per pack, shown again without doubles.
    RaceEventRewardInfoWidget& info = *join->rewardInfoWidget;
    // The second pass shows that opening the widget again reuses or clears the cells: the first
    // place must still have one cell per configured reward, not twice as many.
    for (int showing = 0; showing < 2; ++showing) {
        join->infoButton->OnClick.Raise();
        Frames(3);
        ASSERT_TRUE(info.gameObject()->ActiveSelf());
        ASSERT_EQ(info.rewardsWidgets.size(), 4U);
        const RaceEventPlaceRewardsWidget& first = *info.rewardsWidgets[0];
        EXPECT_EQ(first.TypeId(), RaceEventPlaceTypeId::First);
        const auto firstPlace =
            Project<IConfigsService>().GetRaceEventPlaceRewardConfig(RaceEventPlaceTypeId::First);
        ASSERT_EQ(first.ItemWidgets().size(), firstPlace->rewards.size()) << showing;
        EXPECT_EQ(first.ItemWidgets()[0]->infoText->GetText(),
                  std::to_string(firstPlace->rewards[0].amount));
        EXPECT_FLOAT_EQ(first.ItemWidgets()[0]->GetRectTransform()->SizeDelta().x, 100.0F);
        for (const auto& row : info.rewardsWidgets) {
            EXPECT_FALSE(row->ItemWidgets().empty()) << EnumText(row->TypeId());
        }
        info.closeButton->OnClick.Raise();
        EXPECT_FALSE(info.gameObject()->ActiveSelf());
    }
    join->joinButton->OnClick.Raise();
    // The bots turn up about a second apart. At 0.5 s none is named, at about 1.2 s the first is
    // but the second is not, and at about 3.4 s the third is there and the player has joined.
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
    // The tutorial appears after the join, within another second. Its counter goes up once, which
    // the cancelled search in a later test is compared with.
    Frames(30);
    EXPECT_TRUE(dialog.tutorialWidget->gameObject()->ActiveSelf()) << "the first join's tutorial";
    EXPECT_EQ(Record().tutorialSeenCount, 1);
    dialog.Close();
    Frames(30);

    // Away from the game: the race's end is its one reminder, however often focus goes.
    auto& device =
        dynamic_cast<engine::FileLocalNotifications&>(Project<engine::ILocalNotifications>());
    // Two losses of focus in a row must leave one reminder, so the second has to replace or skip
    // what the first scheduled.
    FocusListener::OnApplicationFocused().Raise(false);
    FocusListener::OnApplicationFocused().Raise(false);
    EXPECT_TRUE(RaceReminders(device, "A new race starts").empty()) << "joined: no start";
    const auto raceEnd = RaceReminders(device, "The race is over");
    ASSERT_EQ(raceEnd.size(), 1U);
    // The fire time is compared with the system clock, not with frames. 240 x 60 is 14,400
    // seconds, and two minutes of slack cover the time since the join.
    const auto ahead =
        raceEnd[0].fireTimeUnix - std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
    EXPECT_NEAR(static_cast<double>(ahead), 240 * 60, 120) << "the race's four hours";
    // On return the whole list is expected to be empty, including the reminders of the camp's
    // other jobs.
    FocusListener::OnApplicationFocused().Raise(true);
    EXPECT_TRUE(device.Entries().empty());

    // Gathered wood counts one for one: 120 added to the inventory makes 120 in the race.
    Project<IInventory>().GetResource("Wood")->Add(120, "harvesting");
    Frames(3);
    EXPECT_EQ(Record().playerCollectedResources, 120);

    // The race runs out: the finish, the podium place's rewards and the race closed.
    // Four hours on: the race's start moves back, as the clock does not run with the frames.
    Record().joinTime -= Race().Time().EventDuration() + 60;
    // 10,000 is the full goal of the race, which puts the player first when the finish is worked
    // out.
    Record().playerCollectedResources = 10'000;
    Frames(5);
    ASSERT_TRUE(Race().IsRewardNotClaimed());
    Frames(2);
    EXPECT_EQ(HudButton().bottomText->GetText(), "Finished") << "the button refreshes each frame";
    EXPECT_TRUE(HudButton().claimVFX->ActiveSelf());
    // Read before the claim, so the later check measures the 3000 coins of the place against
    // whatever the player already had.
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

    // First place: the race offer follows once the rewards are taken, not before.
    auto* rewards = SceneUi().GetDialog<RewardDialog>();
    ASSERT_TRUE(rewards != nullptr && rewards->IsActive()) << "the place's rewards are shown";
    // A full second with the reward dialog still open shows that the offer waits for its closing
    // and not for a delay.
    Frames(30);
    EXPECT_FALSE(OfferDialog().IsActive());
    rewards->Close();
    Frames(5);
    ASSERT_TRUE(OfferDialog().IsActive());
    EXPECT_EQ(OfferedPacks(),
              (std::vector{StoreProductTypeId::RaceEvent_01, StoreProductTypeId::RaceEvent_02}));
    EXPECT_NE(OfferTimerText(), ZeroTimerText()) << "its run counts down";
    OfferDialog().Close();
    Frames(3);
    EXPECT_FALSE(rewards->IsActive());
    // Opens and closes the same dialog once more. A listener left on it after the first closing
    // would bring the offer up again.
    rewards->Open();
    rewards->Close();
    Frames(3);
    EXPECT_FALSE(OfferDialog().IsActive()) << "the offer follows that one reward dialog only";
}

// The command sells both packs again under a fresh run, whatever was bought or ran out before;
// the dialog pages through them and closes in the frame after its run ends.
TEST_F(RaceEventInGame, TheRaceOfferSellsBothPacksAgainAndClosesWhenItsRunEnds) {
    StartCamp();
    auto& configs = Project<IConfigsService>();
    // Both packs are entered as bought before the command runs, so finding them on offer
    // afterwards proves that the command made them buyable again.
    for (const auto type : {StoreProductTypeId::RaceEvent_01, StoreProductTypeId::RaceEvent_02}) {
        Shop()->AddProductPurchase(configs.GetStoreProductConfigByType(type)->identifier,
                                   NowSeconds(), 1, false);
    }
    Project<IShowRaceEventOfferCommand>().Execute();
    Frames(5);
    ASSERT_TRUE(OfferDialog().IsActive());
    EXPECT_EQ(OfferedPacks().size(), 2U) << "both bought packs are buyable again";
    EXPECT_EQ(OfferDialog().purchaseButton->Config()->type, StoreProductTypeId::RaceEvent_01);
    // The page index starts at zero, so page 1 is the second pack. The purchase button has to
    // follow the page, or a press would buy the pack no longer shown.
    OfferDialog().OnPageChanged(1);
    EXPECT_EQ(OfferDialog().purchaseButton->Config()->type, StoreProductTypeId::RaceEvent_02);
    OfferDialog().Close();
    Frames(3);

    // A run that has ended is replaced by a fresh one at the next command.
    ASSERT_NE(OfferRun(), nullptr);
    // Moves the end ten seconds into the past while the dialog is closed, so the next command
    // finds a run that is over.
    OfferRun()->endTime = NowSeconds() - 10;
    Project<IShowRaceEventOfferCommand>().Execute();
    Frames(5);
    ASSERT_TRUE(OfferDialog().IsActive());
    // Looked up again because the command may have replaced the stored run. The new end must lie
    // more than an hour ahead, far from the value just written.
    ASSERT_NE(OfferRun(), nullptr);
    EXPECT_GT(OfferRun()->endTime, NowSeconds() + 3600) << "a fresh run";
    EXPECT_NE(OfferTimerText(), ZeroTimerText());

    // This time the dialog is open when its run ends, so it has to notice the end by itself within
    // two frames.
    OfferRun()->endTime = NowSeconds() - 1;
    Frames(2);
    EXPECT_FALSE(OfferDialog().IsActive()) << "its run is over";
}

// Each opening of the race shows only what is new since the last: the boxes already seen stand
// at once, the new ones drop in sooner and sooner, the badge climbs from where it stood.
TEST_F(RaceEventInGame, EachOpeningGrowsThePileAndTheBadgeByWhatIsNew) {
    StartCamp();
    // Joins through the facade directly, without the dialogs and the wait for the bots, since this
    // test is about the player's column alone.
    Race().PrepareForJoin();
    Race().JoinEvent();
    ASSERT_TRUE(Record().isPlayerJoined);
    // The numbers below rest on this goal. One box stands for each full 1,000 collected: 5,500
    // makes five boxes, 6,500 six and 9,500 nine.
    ASSERT_EQ(Race().Progress().MaxResources(), 10'000);
    const auto player = RaceEventParticipantTypeId::Player;
    // Writes what the last opening is meant to have shown. Boxes and score are set together, so
    // the pile and the badge start from the same point.
    const auto seen = [&](int boxes, int score) {
        Race().Saves().SetLastSeenBoxesAmount(player, boxes);
        Race().Saves().SetLastSeenProgress(player, score);
    };
    RaceEventParticipantColumn& column = *RaceDialog().playerParticipantColumn;
    RaceEventBoxesPile& pile = *column.boxesPile;
    const auto badgeY = [&] {
        return column.placeWidget->GetRectTransform()->AnchoredPosition().y;
    };
    // Gives the positions of the open boxes, counted from zero at the bottom, so a check can tell
    // which box is open and not just how many.
    const auto openBoxes = [&] {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < pile.Boxes().size(); ++i) {
            if (pile.Boxes()[i]->IsOpened()) {
                open.push_back(i);
            }
        }
        return open;
    };

    // The badge: two boxes seen, five now.
    seen(2, 2'500);
    // The badge stands 90 per box plus 30: two boxes give 210 and five give 480. Setup starts it
    // at the old place, and the climb has to end at the new one.
    Record().playerCollectedResources = 5'500;
    RaceDialog().Setup();
    EXPECT_FLOAT_EQ(badgeY(), 210.0F) << "where the last opening left it";
    Frames(int(1.0F / kRaceFrame));
    EXPECT_GT(badgeY(), 210.0F);
    EXPECT_LT(badgeY(), 480.0F) << "0.5 x (1 + 1/2 + 1/3 + 1/4 + 1/5) is about 1.14 s";
    Frames(int(0.2F / kRaceFrame));
    EXPECT_FLOAT_EQ(badgeY(), 480.0F);
    EXPECT_EQ(pile.Boxes().size(), 5U);
    // Showing the pile must also store what was shown. Without that, the next opening would drop
    // the same boxes again.
    EXPECT_EQ(Race().Saves().GetLastSeenBoxesAmount(player), 5);
    RaceDialog().Close();
    Frames(2);
    EXPECT_TRUE(pile.Boxes().empty()) << "a closed pile is back in the pool";

    // The pile: three seen, six now; box i appears 0.5 / (i - 2) s after the one before.
    seen(3, 3'500);
    Record().playerCollectedResources = 6'500;
    RaceDialog().Setup();
    Frames(2);
    EXPECT_EQ(pile.Boxes().size(), 3U) << "the boxes already seen, at once";
    EXPECT_TRUE(openBoxes().empty()) << "closed while new ones come";
    // Due at 0.5, 0.75 and 0.917 s (a take may add a frame or two).
    const std::vector<std::pair<float, std::size_t>> growth{
        {0.45F, 3}, {0.6F, 4}, {0.72F, 4}, {0.85F, 5}, {0.9F, 5}, {1.05F, 6}, {1.5F, 6}};
    // Two frames have already run since Setup and count towards the first time in the table.
    int frames = 2;
    for (const auto& [at, boxes] : growth) {
        // The times are measured from Setup, so each step runs just the frames still missing. 0.45
        // s rounds up to frame 14, and with 2 already run, 12 more follow.
        const int due = int(std::ceil(at / kRaceFrame));
        Frames(due - frames);
        frames = due;
        EXPECT_EQ(pile.Boxes().size(), boxes) << "at " << at << " s";
    }
    EXPECT_EQ(openBoxes(), std::vector<std::size_t>{5}) << "only the top box is open";
    for (std::size_t i = 0; i < pile.Boxes().size(); ++i) {
        // Boxes are stacked 90 apart from the ground up, so the sixth, with index 5, stands at
        // 450.
        EXPECT_FLOAT_EQ(pile.Boxes()[i]->GetRectTransform()->AnchoredPosition().y, 90.0F * i);
    }
    RaceDialog().Close();
    Frames(2);

    // Closed during the growth: what had not appeared yet stands at once the next time.
    seen(6, 6'500);
    Record().playerCollectedResources = 9'500;
    RaceDialog().Setup();
    // Six boxes were seen, so the seventh is due at 0.5 s and the eighth at 0.75 s. At about 0.6 s
    // exactly one new box has landed when the dialog is closed.
    Frames(int(0.6F / kRaceFrame));
    EXPECT_EQ(pile.Boxes().size(), 7U);
    RaceDialog().Close();
    Frames(2);
    // No growth is expected this time, so the stored amount must already be nine although only
    // seven boxes had appeared before the closing.
    RaceDialog().Setup();
    Frames(2);
    EXPECT_EQ(pile.Boxes().size(), 9U);
    EXPECT_EQ(openBoxes(), std::vector<std::size_t>{8});
    // By the rule of 90 per box plus 30, nine boxes would give 840; the badge stops at 790
    // instead.
    EXPECT_FLOAT_EQ(badgeY(), 790.0F) << "nine boxes: the badge's top";

    // Nothing new: the same boxes and badge, no growth.
    Frames(int(1.0F / kRaceFrame));
    EXPECT_EQ(pile.Boxes().size(), 9U);
    EXPECT_FLOAT_EQ(badgeY(), 790.0F);
    EXPECT_FALSE(pile.resourceParticlesSmall->IsPlaying());
    EXPECT_FALSE(pile.resourceParticlesBig->IsPlaying());
    RaceDialog().Close();
    Frames(2);

    // More gathered without a further box: the small burst only.
    Record().playerCollectedResources = 9'800;
    // Going from 9,500 to 9,800 stays short of the next full thousand, so there are still nine
    // boxes and just the score has grown.
    RaceDialog().Setup();
    Frames(3);
    EXPECT_EQ(pile.Boxes().size(), 9U);
    EXPECT_TRUE(pile.resourceParticlesSmall->IsPlaying()) << "gained within the top box";
    EXPECT_FALSE(pile.resourceParticlesBig->IsPlaying());
    RaceDialog().Close();
}

TEST_F(RaceEventInGame, ClosingDuringTheSearchJoinsNothing) {
    StartCamp();
    HudButton().CheckState();
    HudButton().ClickPerformed();
    Frames(5);
    SceneUi().GetDialog<RaceEventJoinDialog>()->joinButton->OnClick.Raise();
    // After 1.5 s the search is under way but not complete. The four seconds after the closing are
    // longer than a whole search, so one that kept running would have joined the player by then.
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
    // Replaces the zero written by StartCamp with a start one hour ago, so the reminder is worked
    // out from a real start time.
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
    // Tells bots from the player by the order of the enum: values from DefaultBot upwards are
    // taken as bots. A new participant type has to respect that order.
    for (const auto& entry : *Record().raceEventParticipantsData) {
        if (entry.typeId >= RaceEventParticipantTypeId::DefaultBot) {
            bots.push_back(entry.typeId);
        }
    }
    ASSERT_EQ(bots.size(), 3U);
    const CombatWeaponConfig& backWeapon = WeaponOn(HolsterType::Back);
    const CombatWeaponConfig& hipWeapon = WeaponOn(HolsterType::Hip);
    const BodyEquipmentConfig& shirt = FirstShirt();
    // MeshOf gives an empty name for a missing mesh, so an empty name in the configuration would
    // let the checks below match on nothing.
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
    // The first bot gets a shirt although its skin must hide it, and the second gets the same
    // shirt in the default skin, where it must show. Back and hip weapons are split between the
    // two, so each mount is seen both filled and empty.
    Participant(bots[0]).botEquipmentData = looks(SkinTypeId::Zombie, shirt.Id, backWeapon.Id, 18);
    Participant(bots[1]).botEquipmentData = looks(SkinTypeId::Default, shirt.Id, hipWeapon.Id, 18);
    // Only the skin is changed here; the rest of this bot's drawn looks stays. The unknown value
    // must have become the default skin by the end.
    Participant(bots[2]).botEquipmentData->equippedSkinId = SkinTypeId::Unknown;
    // Long enough for all three bots to be found and dressed from the looks just written, and for
    // the player to be joined.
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
        // The columns have to follow the order of the participants in the record, which the checks
        // on columns 0 and 1 rely on.
        EXPECT_EQ(botOf(i).TypeID(), bots[i]) << "column " << i;
    }
    RaceEventBotVisuals& skinned = botOf(0);
    const auto zombieSkin = Project<IConfigsService>().GetSkinConfig(SkinTypeId::Zombie);
    ASSERT_NE(skinned.rig->GetRigPart(ItemType::Head), nullptr);
    // The names of the parts on the rig are compared with the skin's assets, which shows that the
    // parts were exchanged and not merely recoloured.
    EXPECT_EQ(skinned.rig->GetRigPart(ItemType::Head)->gameObject()->Name(), zombieSkin->headAsset);
    EXPECT_EQ(skinned.rig->GetRigPart(ItemType::Boots)->gameObject()->Name(),
              zombieSkin->bootsAsset);
    EXPECT_NE(MeshOf(skinned.topRenderer.Get()), shirt.equipmentMesh)
        << "a skin's bot does not wear the drawn body pieces";
    EXPECT_EQ(ChildCount(skinned.backWeaponParent), 1);
    EXPECT_EQ(ChildCount(skinned.hipWeaponParent), 0);
    // Level 18 was written into the looks, so the mesh must be the model of that level's upgrade
    // and not the starting tool.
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
    // The back weapon goes to a different mount from the hip weapon worn before. Clearing just the
    // new weapon's mount would leave the bot with two.
    EXPECT_EQ(ChildCount(plain.hipWeaponParent), 0);
    EXPECT_EQ(ChildCount(plain.backWeaponParent), 1);

    EXPECT_EQ(Participant(bots[2]).botEquipmentData->equippedSkinId, SkinTypeId::Default)
        << "a bot without a drawn skin keeps the default one";

    // Looks gone from the record: the figure keeps what it wears.
    Participant(bots[1]).botEquipmentData.reset();
    // The capture has to exist before the refresh, as the error is logged during that call.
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
    // The shares are of the goal: 1.2 passes it, 0.5 is half and 0.2 a fifth. With the player at
    // seven tenths, the order is fast bot, player, default bot, slow bot.
    Participant(RaceEventParticipantTypeId::FastBot).gatherPercentPerEvent = 1.2F;
    Participant(RaceEventParticipantTypeId::DefaultBot).gatherPercentPerEvent = 0.5F;
    Participant(RaceEventParticipantTypeId::SlowBot).gatherPercentPerEvent = 0.2F;
    Record().joinTime -= Race().Time().EventDuration() + 60;
    // Multiplied before dividing, because 7 / 10 in whole numbers would be 0. A goal of 10,000
    // gives 7,000.
    Record().playerCollectedResources = goal * 7 / 10;
    Frames(5);
    const std::map<RaceEventParticipantTypeId, int> places{
        {RaceEventParticipantTypeId::FastBot, 1},
        {RaceEventParticipantTypeId::Player, 2},
        {RaceEventParticipantTypeId::DefaultBot, 3},
        {RaceEventParticipantTypeId::SlowBot, 4}};
    // The ranking is confirmed first, so a failure further down points to the podium and not to
    // the order of the places.
    for (const auto& [type, place] : places) {
        ASSERT_EQ(static_cast<int>(Race().Progress().GetPlace(type)), place);
    }

    HudButton().CheckState();
    HudButton().ClickPerformed();
    Frames(5);
    RaceEventFinishWidget& finish = *RaceDialog().finishWidget;
    ASSERT_TRUE(finish.gameObject()->ActiveSelf());
    RaceEventCharactersPreview& podium = *finish.charactersWidget->charactersPreview;
    // Finds the stand by its place number and not by its position in the list, so the order of the
    // stands in the template does not matter.
    auto at = [&podium](int place) -> const RaceEventFinishPositionData& {
        for (const auto& data : podium.finishPositionDatas) {
            if (data.place == place) {
                return data;
            }
        }
        throw std::logic_error("no stand for the place");
    };
    // Positions pass through float arithmetic, so anything closer than a thousandth of a unit
    // counts as the same spot.
    auto same = [](const engine::Vector3& a, const engine::Vector3& b) {
        return (a - b).Magnitude() < 1e-3F;
    };

    EXPECT_TRUE(same(podium.playerCharacter->LocalPosition(), at(2).standPosition));
    const RaceEventFinishInfoWidget& playerPlate = *at(2).finishInfoWidget;
    EXPECT_TRUE(playerPlate.pointer->ActiveSelf());
    EXPECT_EQ(playerPlate.nameText->GetText(), Race().GetPlayerName());
    EXPECT_EQ(playerPlate.scoreText->GetText(), std::to_string(goal * 7 / 10));
    ASSERT_NE(podium.playerPreview->IdleClip(), nullptr);
    // Clips and sprites are listed from zero while places count from one, so second place uses
    // index 1. The same holds for the reward sprite below.
    EXPECT_EQ(podium.playerPreview->IdleClip()->clip.Key(), podium.finishClips[1].clip.Key());

    ASSERT_EQ(podium.bots.size(), 3U);
    for (const auto& bot : podium.bots) {
        // A bot of a type missing from the map throws here. The player's figure is not among the
        // bots and was checked above.
        const int place = places.at(bot->TypeID());
        EXPECT_TRUE(same(bot->transform()->LocalPosition(), at(place).standPosition))
            << "bot of place " << place;
        const RaceEventFinishInfoWidget& plate = *at(place).finishInfoWidget;
        EXPECT_FALSE(plate.pointer->ActiveSelf());
        EXPECT_EQ(plate.nameText->GetText(), Race().GetParticipantName(bot->TypeID()));
    }
    // The fast bot's share of 1.2 would come to 12,000 with a goal of 10,000, so the score has to
    // be held at the goal before it is written on the plate.
    EXPECT_EQ(at(1).finishInfoWidget->scoreText->GetText(), std::to_string(goal))
        << "past the goal the plate shows the goal";

    ASSERT_NE(finish.rewardImage->GetSprite(), nullptr);
    EXPECT_EQ(finish.rewardImage->GetSprite()->name, finish.rewardsSprites[1]);
    EXPECT_EQ(finish.rewardInfoText->GetText(), Project<ILocalizationService>().GetLocalizedString(
                                                    "RACE_EVENT_REWARD_INFO_SECOND_PLACE"));
}

}  // namespace
}  // namespace game
