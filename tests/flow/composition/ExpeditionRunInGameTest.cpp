#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/enemies/IEnemyFacade.h"
#include "economy/loot/ILootDropHolder.h"
#include "economy/ui/OfferItemsPools.h"
#include "engine/core/Log.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/WriteBatch.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "expeditions/ExpeditionUiElements.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/registries/LootUniqueItem.h"
#include "expeditions/run/IResourceHandleService.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "expeditions/ui/ExpeditionPauseDialog.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "flow/states/LoadExpeditionState.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/scenes/Scene.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/utils/Constants.h"
#include "items/inventory/InventoryButton.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ResourceInfo.h"
#include "player/dialogs/PaidReviveDialog.h"
#include "shop/paid/CompactGemsDialog.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/controls/FlexibleText.h"
#include "ui/controls/ICellViewPool.h"
#include "ui/core/Button.h"
#include "ui/dialogs/FadeDialog.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/widgets/IItemWidgetUiPool.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// Reaches the run scene's collected loot the way a scene object does.
class RunLootReach final : public engine::Component, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &RunLootReach::Construct);
    }
    void Construct(IResourceHandleService& service) { handle = &service; }
    IResourceHandleService* handle = nullptr;
};

struct CleanTasks {
    CleanTasks() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }
};

// What the current scene's container holds of the drops on the ground.
struct SceneDrops {
    using Deps = engine::Deps<ILootDropHolder>;
    explicit SceneDrops(ILootDropHolder& holder) : holder(holder) {}
    ILootDropHolder& holder;
};

// The scene's widget pools, as a scene object receives them.
struct ScenePools {
    using Deps =
        engine::Deps<IItemWidgetUiPool, ITraderOfferItemsPool, ITrainOfferItemsPool, ICellViewPool>;
    ScenePools(IItemWidgetUiPool& items, ITraderOfferItemsPool& traderOffers,
               ITrainOfferItemsPool& trainOffers, ICellViewPool& cells)
        : items(items), traderOffers(traderOffers), trainOffers(trainOffers), cells(cells) {}
    IItemWidgetUiPool& items;
    ITraderOfferItemsPool& traderOffers;
    ITrainOfferItemsPool& trainOffers;
    ICellViewPool& cells;
};

// The whole game over the shipped data: the camp's level card enters the run as the state
// machine does, and the run goes home through its own result screen.
class ExpeditionRun : private CleanTasks, public session_test::Session {
protected:
    void EnterLevel(int level, ExpeditionZoneName zone = ExpeditionZoneName::VacationDistrict) {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Project<IGameStateMachine>().Enter<LoadExpeditionState>(zone, level,
                                                                ExpeditionType::Expedition);
        ASSERT_TRUE(Within(900,
                           [&] {
                               return session->ActiveStateName() == "ExpeditionState" &&
                                      Player() != nullptr &&
                                      Project<IPlayerGameplayFacade>().Spawner().PlayerHasSpawned();
                           }))
            << session->ActiveStateName() << "\n"
            << Errors();
    }
    // A device that was in level 0 when the game stopped: one attempt made with seed 0.
    void StoreUnfinishedRun(bool dead, std::vector<ResourceInfo> collected = {}) {
        StoreHubPlayer();
        ExpeditionsSaveData record;
        ExpeditionLevelSaveData level;
        level.playedAtLeastOnce = true;
        level.attemptsCount = 1;
        level.seed = 1;
        level.killedZombies = 2;
        record.expeditionsData.Add(
            ExpeditionsDictionary::Key(ExpeditionZoneName::VacationDistrict, 0), level);
        record.currentlyInExpedition = true;
        CurrentExpeditionSaveData unfinished;
        unfinished.isDead = dead;
        unfinished.collectedResources = std::move(collected);
        record.unfinishedExpeditionData = unfinished;
        engine::WriteBatch batch;
        batch.SetString(ExpeditionsSaveData::Type().Key(),
                        ExpeditionsSaveData::Type().Write(record));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    }
    bool Within(int frames, const std::function<bool()>& done) {
        return session->RunUntil(done, frames, kFrame);
    }
    // No drop of the scene is left lying on the ground.
    bool DropsSwept() {
        return Project<InstantiatorProvider>()
            .Instantiator()
            .Instantiate<SceneDrops>()
            ->holder.LootDrops()
            .empty();
    }
    IDamageable* Player() { return Project<IPlayerGameplayFacade>().GetPlayer(); }
    template <typename T>
    T* Screen() {
        return SceneUi().GetDialog<T>();
    }
    std::shared_ptr<ExpeditionsSaveData> Expeditions() {
        return Project<ISaveDataService>().LoadData<ExpeditionsSaveData>();
    }
    ExpeditionLevelSaveData Level(int index) {
        const auto expeditions = Expeditions();
        const auto* level = expeditions->expeditionsData.Find(
            ExpeditionsDictionary::Key(ExpeditionZoneName::VacationDistrict, index));
        return level != nullptr ? *level : ExpeditionLevelSaveData{};
    }
    // A death leaves the registry, so the living are taken first.
    void KillEnemies(std::size_t most = std::numeric_limits<std::size_t>::max()) {
        std::vector<ActorEnemy*> living;
        for (const auto& entry : Project<IEnemyFacade>().Registry().Enemies()) {
            if (entry && entry->Alive() && living.size() < most) {
                living.push_back(entry.Get());
            }
        }
        for (ActorEnemy* enemy : living) {
            enemy->GetComponent<ActorHealth>()->TakeDamage(DamageArgs(999999, nullptr, nullptr));
        }
    }
    // A finger at the element's middle reaches it first: nothing of another dialog lies over it.
    static bool TappableAt(const Button& element) {
        const auto* rect = element.GetComponent<engine::RectTransform>();
        const engine::Canvas* canvas =
            rect != nullptr ? engine::Canvas::NearestCanvas(*rect) : nullptr;
        engine::EventSystem* events = engine::EventSystem::Current();
        if (rect == nullptr || events == nullptr) {
            return false;
        }
        const auto corners = rect->GetWorldCorners();
        const auto hits = events->RaycastAll(engine::RectTransformUtility::WorldToScreenPoint(
            canvas != nullptr ? canvas->EventCamera() : nullptr, (corners[0] + corners[2]) * 0.5F));
        return !hits.empty() && hits.front().gameObject &&
               hits.front().gameObject->transform()->IsChildOf(*element.transform());
    }
    void KillPlayer() { Player()->TakeDamage(DamageArgs(999999, nullptr, nullptr)); }
    // The header in capitals, as the text key it shows.
    std::string Header() {
        const engine::Text* text = Screen<ExpeditionResultDialog>()->headerText.Get();
        std::string header = text != nullptr ? text->GetText() : "<no header>";
        std::ranges::transform(header, header.begin(),
                               [](unsigned char c) { return std::toupper(c); });
        return header;
    }
    bool StayShown() {
        const Button* stay = Screen<ExpeditionResultDialog>()->closeButton.Get();
        return stay != nullptr && stay->gameObject()->ActiveInHierarchy();
    }
    void LeaveAndGoHome() {
        Button* leave = Screen<ExpeditionResultDialog>()->leaveButton.Get();
        ASSERT_NE(leave, nullptr);
        leave->ForceClick();
        ASSERT_TRUE(Within(900,
                           [&] {
                               return session->ActiveSceneName() == "CampHub" &&
                                      session->ActiveStateName() == "HarvestingState";
                           }))
            << session->ActiveSceneName() << " " << session->ActiveStateName() << "\n"
            << Errors();
    }
};

TEST_F(ExpeditionRun, TheSceneHoldsTheRunScreensAndTheFirstAttemptIsRecorded) {
    EnterLevel(0);
    // Both HUDs are up when play starts.
    ASSERT_NE(Screen<GameplayDialog>(), nullptr);
    ASSERT_NE(Screen<ExpeditionGameplayDialog>(), nullptr);
    EXPECT_TRUE(Screen<GameplayDialog>()->IsActive());
    EXPECT_TRUE(Screen<ExpeditionGameplayDialog>()->IsActive());
    EXPECT_FALSE(Screen<GameplayDialog>()->expeditionMapButton->ActiveSelf()) << "camp only";
    EXPECT_NE(Screen<ActionCompletedNotificationDialog>(), nullptr);
    EXPECT_NE(Screen<InterstitialDialog>(), nullptr);
    EXPECT_NE(Screen<ExpeditionResultDialog>(), nullptr);
    EXPECT_NE(Screen<ExpeditionPauseDialog>(), nullptr);
    EXPECT_NE(Screen<PaidReviveDialog>(), nullptr);
    const auto expeditions = Expeditions();
    EXPECT_TRUE(expeditions->currentlyInExpedition);
    ASSERT_TRUE(expeditions->unfinishedExpeditionData.has_value());
    EXPECT_EQ(expeditions->unfinishedExpeditionData->currentExpeditionSeed, 0u);
    EXPECT_EQ(Level(0).attemptsCount, 1);
    EXPECT_NE(Level(0).seed, 0u) << "the next attempt's seed";
}

// The camp and the run each bind their own widget pools; none makes a holder before a take.
TEST_F(ExpeditionRun, TheCampAndTheRunResolveTheirWidgetPools) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    const auto probe = [&] {
        auto pools = Project<InstantiatorProvider>().Instantiator().Instantiate<ScenePools>();
        EXPECT_EQ(pools->items.Parent(), nullptr) << session->ActiveSceneName();
        return &pools->items;
    };
    IItemWidgetUiPool* camp = probe();
    Project<IGameStateMachine>().Enter<LoadExpeditionState>(ExpeditionZoneName::VacationDistrict, 0,
                                                            ExpeditionType::Expedition);
    ASSERT_TRUE(Within(900, [&] { return session->ActiveStateName() == "ExpeditionState"; }))
        << Errors();
    ASSERT_EQ(session->ActiveSceneName(), "Expedition");
    EXPECT_NE(probe(), camp) << "one set per scene";
}

// The HUD's goal lines fill at the run's progress events and follow the kills; its button pans
// the camera to the level's unique item.
TEST_F(ExpeditionRun, TheHudCountsTheGoalsAndItsButtonPansToTheItem) {
    EnterLevel(0);
    ExpeditionGameplayDialog& hud = *Screen<ExpeditionGameplayDialog>();
    ExpeditionObjectivesWidget* objectives = hud.ExpeditionObjectives();
    ASSERT_NE(objectives, nullptr);
    ASSERT_TRUE(Within(60, [&] { return Project<IEnemyFacade>().GetAliveEnemyCount() >= 2; }));
    KillEnemies(1);
    const auto text = [](const ExpeditionSingleObjectiveWidget* line) {
        return line != nullptr && line->gameObject()->ActiveInHierarchy()
                   ? line->progressBarText->GetText()
                   : std::string("<not shown>");
    };
    ASSERT_TRUE(Within(60, [&] { return text(objectives->EnemyLine()) == "1/6"; }))
        << text(objectives->EnemyLine()) << "\n"
        << Errors();
    const auto items = session->World().FindObjectsOfType<LootUniqueItem>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(text(objectives->UniqueItemWidget(items[0]->Id)), "0/1");
    EXPECT_TRUE(objectives->EnemyLine()->transform()->IsChildOf(*hud.transform()));

    ICinematicsService& cinematics = Project<ICinematicsService>();
    EXPECT_FALSE(cinematics.IsCameraPanning());
    hud.showNearestObjectiveButton->ForceClick();
    EXPECT_TRUE(Within(120, [&] { return cinematics.IsCameraPanning(); })) << Errors();
}

// The kill goal met and the item picked up: the finisher stops time and shows the completed result;
// leaving settles the level once and goes home.
// In a run the HUD backpack is inert with its marks hidden and its run frame shown; opening it
// raises the weapon's frame to 253.9 in 0.3 s with its width kept, closing lowers it again.
TEST_F(ExpeditionRun, TheHudBackpackIsInertAndRaisesItsWeaponFrameWhenItOpens) {
    EnterLevel(0);
    auto* hud = Screen<GameplayDialog>();
    ASSERT_NE(hud, nullptr);
    auto* backpack = dynamic_cast<InventoryButton*>(hud->GetInventoryButton());
    ASSERT_NE(backpack, nullptr);
    ASSERT_NE(backpack->weaponImage.Get(), nullptr) << "the HUD template places the weapon";
    EXPECT_FALSE(backpack->Interactable());
    EXPECT_FALSE(backpack->newItemAvailable->ActiveSelf());
    EXPECT_FALSE(backpack->upgradeAvailableArrow->ActiveSelf());
    EXPECT_TRUE(backpack->weaponImage->gameObject()->ActiveInHierarchy()) << "in the run frame";
    auto* frame = dynamic_cast<engine::RectTransform*>(
        backpack->weaponImage->transform()->Parent()->Parent());
    ASSERT_NE(frame, nullptr);
    const float width = frame->SizeDelta().x;

    backpack->ToggleBackpackState(true);
    Within(static_cast<int>(0.35F / kFrame), [] { return false; });
    EXPECT_NEAR(frame->SizeDelta().y, 253.9F, 0.01F);
    EXPECT_FLOAT_EQ(frame->SizeDelta().x, width);
    backpack->ToggleBackpackState(false);
    Within(static_cast<int>(0.35F / kFrame), [] { return false; });
    EXPECT_NEAR(frame->SizeDelta().y, -64.27F, 0.01F);
}

TEST_F(ExpeditionRun, ACompletedRunGoesHomeAndIsCountedOnce) {
    EnterLevel(0);
    ASSERT_TRUE(Within(60, [&] { return Project<IEnemyFacade>().GetAliveEnemyCount() >= 6; }));
    KillEnemies();
    // The level's gold bracelet: the player steps onto it and picks it up.
    const auto items = session->World().FindObjectsOfType<LootUniqueItem>();
    ASSERT_EQ(items.size(), 1u);
    const engine::Ref<LootUniqueItem> bracelet(items[0]);
    Player()->GetTransform()->SetPosition(bracelet->transform()->Position());
    ASSERT_TRUE(Within(300, [&] { return !bracelet || bracelet->IsCollected(); })) << Errors();
    ASSERT_TRUE(Within(30, [&] { return Level(0).killedZombies >= 6; }))
        << Level(0).killedZombies << " alive " << Project<IEnemyFacade>().GetAliveEnemyCount();
    ASSERT_TRUE(Within(1200, [&] { return Screen<ExpeditionResultDialog>()->IsActive(); }))
        << Errors();
    EXPECT_EQ(Header(), "COMPLETED");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0F);
    EXPECT_FALSE(Screen<ExpeditionGameplayDialog>()->IsActive()) << "the finisher closed the HUD";
    EXPECT_TRUE(TappableAt(*Screen<ExpeditionResultDialog>()->leaveButton));
    // The finisher waited for the kills' drops to be swept up; the loot list shows them.
    EXPECT_TRUE(DropsSwept());
    const ExpeditionResultDialog& result = *Screen<ExpeditionResultDialog>();
    ASSERT_TRUE(
        Within(300, [&] { return !result.collectedLootWidget->IsItemsAppearAnimationPlaying(); }));
    EXPECT_FALSE(result.collectedLootWidget->Items().empty());

    LeaveAndGoHome();

    const auto expeditions = Expeditions();
    EXPECT_FALSE(expeditions->currentlyInExpedition);
    EXPECT_TRUE(Level(0).isCompleted);
    EXPECT_EQ(Level(0).timesExpeditionCompletedAmount, 1);
    EXPECT_EQ(expeditions->completedExpeditionsAmount, 1);
}

// The train crash's last level holds the power switch the camp's card reader asks for: picked
// up, it is collected for good and held.
TEST_F(ExpeditionRun, TheTrainCrashsLastLevelHoldsThePowerSwitch) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(2, ExpeditionZoneName::TrainCrash));
    const auto items = session->World().FindObjectsOfType<LootUniqueItem>();
    ASSERT_EQ(items.size(), 1u) << Errors();
    const engine::Ref<LootUniqueItem> powerSwitch(items[0]);
    EXPECT_EQ(powerSwitch->Id, "d2b8f7a6-6d86-4eb5-afa8-437bd4e1c433");
    Player()->GetTransform()->SetPosition(powerSwitch->transform()->Position());
    ASSERT_TRUE(Within(300, [&] { return !powerSwitch || powerSwitch->IsCollected(); }))
        << Errors();
    EXPECT_TRUE(Within(
        120, [&] { return Project<IInventory>().GetResource("PowerSwitch")->Amount() == 1; }));
}

// A death offers the paid revive with its price and a decline that shows only later;
// declining ends the run in the result without stay.
TEST_F(ExpeditionRun, ADeclinedReviveEndsTheRunIncomplete) {
    EnterLevel(0);
    KillPlayer();
    ASSERT_TRUE(Within(60, [&] { return Screen<PaidReviveDialog>()->IsActive(); })) << Errors();
    PaidReviveDialog& revive = *Screen<PaidReviveDialog>();
    EXPECT_EQ(revive.gemReviveFlexText->text(), "30");
    EXPECT_FALSE(revive.noThanksButton->Interactable());
    // 1.5 s before the decline fades in, then half a second of fade, on real time even with
    // the game's clock stopped.
    const float scale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0F);
    Within(static_cast<int>(1.9F / kFrame), [] { return false; });
    EXPECT_FALSE(revive.noThanksButton->Interactable());
    EXPECT_TRUE(Within(static_cast<int>(0.2F / kFrame),
                       [&] { return revive.noThanksButton->Interactable(); }));
    engine::Time::SetTimeScale(scale);
    ASSERT_TRUE(revive.noThanksButton->Interactable());

    revive.noThanksButton->ForceClick();

    ASSERT_TRUE(Within(120, [&] { return Screen<ExpeditionResultDialog>()->IsActive(); }))
        << Errors();
    EXPECT_FALSE(revive.IsActive());
    EXPECT_EQ(Header(), "INCOMPLETE");
    EXPECT_FALSE(StayShown());
    // The result lists the goals still open.
    const ExpeditionObjectivesWidget* goals =
        Screen<ExpeditionResultDialog>()->objectivesWidget.Get();
    ASSERT_NE(goals, nullptr);
    EXPECT_TRUE(Within(30, [&] {
        return goals->EnemyLine() != nullptr &&
               goals->EnemyLine()->gameObject()->ActiveInHierarchy() &&
               goals->EnemyLine()->progressBarText->GetText() == "0/6";
    })) << Errors();

    EXPECT_TRUE(Expeditions()->unfinishedExpeditionData->isDead) << "a restart shows it again";
    EXPECT_FALSE(Level(0).isCompleted);
    EXPECT_EQ(Level(0).attemptsCount, 1);

    LeaveAndGoHome();
    EXPECT_FALSE(Expeditions()->currentlyInExpedition);
    EXPECT_FALSE(Level(0).isCompleted);
}

// Level 1 unarmed: two kills, then a death and the revive refused. Leaving goes home with the
// level not completed, its kills kept and the next attempt's seed in place.
TEST_F(ExpeditionRun, ADefeatInLevelOneKeepsItsKillsAndTheNextSeed) {
    EnterLevel(1);
    ASSERT_TRUE(Within(60, [&] { return Project<IEnemyFacade>().GetAliveEnemyCount() >= 2; }));
    KillEnemies(2);
    ASSERT_TRUE(Within(30, [&] { return Level(1).killedZombies == 2; })) << Level(1).killedZombies;
    KillPlayer();
    ASSERT_TRUE(Within(60, [&] { return Screen<PaidReviveDialog>()->IsActive(); })) << Errors();
    Button& noThanks = *Screen<PaidReviveDialog>()->noThanksButton;
    ASSERT_TRUE(Within(180, [&] { return noThanks.Interactable(); }));
    noThanks.ForceClick();
    ASSERT_TRUE(Within(120, [&] { return Screen<ExpeditionResultDialog>()->IsActive(); }))
        << Errors();
    EXPECT_EQ(Header(), "INCOMPLETE");
    EXPECT_FALSE(StayShown());
    EXPECT_TRUE(TappableAt(*Screen<ExpeditionResultDialog>()->leaveButton));

    LeaveAndGoHome();

    EXPECT_FALSE(Expeditions()->currentlyInExpedition);
    const ExpeditionLevelSaveData level = Level(1);
    EXPECT_FALSE(level.isCompleted);
    EXPECT_EQ(level.killedZombies, 2);
    EXPECT_EQ(level.attemptsCount, 1);
    EXPECT_EQ(level.seed, 11U);
}

// One gem short of the price (30) nothing is spent and the offer stays; paying takes the
// price in gems, spent for the revive, and brings the player back behind the fade.
TEST_F(ExpeditionRun, APaidReviveSpendsTheGemsAndRespawnsThePlayer) {
    EnterLevel(0);
    Resource* gems = Project<IInventory>().GetResource(std::string(Constants::HARD_CURRENCY_KEY));
    ASSERT_NE(gems, nullptr);
    gems->SetCount(29);
    std::vector<std::string> spends;
    auto spent = engine::ScopedSubscription(
        gems->OnAmountChanged, [&spends](Resource&, int, int change, std::string_view source) {
            if (change < 0) {
                spends.emplace_back(source);
            }
        });
    KillPlayer();
    ASSERT_TRUE(Within(60, [&] { return Screen<PaidReviveDialog>()->IsActive(); })) << Errors();

    Screen<PaidReviveDialog>()->reviveButton->ForceClick();
    EXPECT_EQ(gems->Amount(), 29) << "short of the price: nothing is spent";
    EXPECT_TRUE(Screen<PaidReviveDialog>()->IsActive()) << "and the offer stays";
    EXPECT_TRUE(Screen<CompactGemsDialog>()->IsActive()) << "the small gems screen opens over it";

    gems->Add(1, "test");
    Screen<PaidReviveDialog>()->reviveButton->ForceClick();

    EXPECT_EQ(gems->Amount(), 0);
    EXPECT_EQ(spends, std::vector<std::string>{"revive_player"});
    EXPECT_FALSE(Screen<PaidReviveDialog>()->IsActive());
    EXPECT_TRUE(Screen<FadeDialog>()->IsActive()) << "the revive waits behind the fade";
    EXPECT_FALSE(Player() != nullptr && Player()->Alive());
    ASSERT_TRUE(Within(240, [&] { return Player() != nullptr && Player()->Alive(); })) << Errors();
    const auto expeditions = Expeditions();
    ASSERT_TRUE(expeditions->unfinishedExpeditionData.has_value());
    EXPECT_EQ(expeditions->unfinishedExpeditionData->revivesAmount, 1);
    EXPECT_FALSE(expeditions->unfinishedExpeditionData->isDead);
    EXPECT_FALSE(Screen<ExpeditionResultDialog>()->IsActive());
}

// A run resumed after a restart starts its tally from the saved loot and the record keeps it
// once: 12 saved wood read 12, not 24, and a counted gain adds to both.
TEST_F(ExpeditionRun, AResumedRunStartsItsTallyFromTheSavedLootWithoutSavingItTwice) {
    StoreUnfinishedRun(false, {ResourceInfo("Wood", 12, false)});
    session->Start();
    ASSERT_TRUE(Within(900, [&] { return session->ActiveStateName() == "ExpeditionState"; }))
        << session->ActiveStateName() << "\n"
        << Errors();
    engine::GameObject* object =
        Project<ISceneService>().CurrentScene()->GetWorld().CreateGameObject("RunLootReach");
    auto* reach = object->AddComponent<RunLootReach>();
    Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
    ASSERT_NE(reach->handle, nullptr);
    const auto savedWood = [&] {
        int amount = 0;
        for (const ResourceInfo& info :
             Expeditions()->unfinishedExpeditionData->collectedResources) {
            amount += info.Key == "Wood" ? info.Amount : 0;
        }
        return amount;
    };
    EXPECT_EQ(reach->handle->GetCollectedResources(), (CollectedAmounts{{"Wood", 12}}));
    EXPECT_EQ(savedWood(), 12);

    Project<IInventory>().GetResource("Wood")->Add(3, "combat");
    EXPECT_EQ(reach->handle->GetCollectedResources(), (CollectedAmounts{{"Wood", 15}}));
    EXPECT_EQ(savedWood(), 15);
}

// A restart boots into the unfinished run and adds no attempt; a player who died there sees
// the result without stay half a second after the build.
class ExpeditionRestart : public ExpeditionRun, public ::testing::WithParamInterface<bool> {};

TEST_P(ExpeditionRestart, BootsIntoTheUnfinishedRun) {
    const bool dead = GetParam();
    StoreUnfinishedRun(dead);
    session->Start();
    ASSERT_TRUE(Within(900,
                       [&] {
                           return session->ActiveSceneName() == "Expedition" &&
                                  session->ActiveStateName() == "ExpeditionState";
                       }))
        << session->ActiveStateName() << "\n"
        << Errors();
    const bool resultOpen =
        Within(45, [&] { return Screen<ExpeditionResultDialog>()->IsActive(); });
    EXPECT_EQ(resultOpen, dead);
    if (dead) {
        EXPECT_FALSE(StayShown());
    }
    EXPECT_EQ(Level(0).attemptsCount, 1);
    EXPECT_EQ(Level(0).seed, 1u);
    EXPECT_TRUE(Expeditions()->currentlyInExpedition);
}

INSTANTIATE_TEST_SUITE_P(AliveOrDead, ExpeditionRestart, ::testing::Bool());

}  // namespace
}  // namespace game
