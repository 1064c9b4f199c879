/*
 * Presses the buttons and sliders of the debug panel in a running camp and checks the effect on
 * the inventory, the enemies, the worn gear, the drops, the shooting range and the artifact slots.
 * Boot stores a player, starts the session and calls Find, which caches the panel, its combat page
 * and the player for the tests. Where a test needs a failure or a state the game does not offer,
 * it hands the page a wrapper that forwards to the project's service and changes one answer. The
 * whole suite is compiled only when the debug tools are.
 */
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/pools/IUiPool.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "config/IRemoteGameConfigSource.h"
#include "config/balance/EnemyType.h"
#include "config/records/ArtifactConfig.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "debug/panel/BoosterBonusWidget.h"
#include "debug/panel/BoosterBonusesDebug.h"
#include "debug/panel/DebugDialog.h"
#include "debug/panel/DebugShootingManager.h"
#include "debug/panel/DebugTabArtifacts.h"
#include "debug/panel/DebugTabCombat.h"
#include "debug/panel/ItemStatsInfoDebug.h"
#include "debug/panel/TitledDescriptionDebugButton.h"
#include "economy/loot/EquipmentLootDrop.h"
#include "engine/math/Color.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/IEnemyDeaths.h"
#include "foundation/contracts/debug/DebugShootingManager.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/states/IGameStateMachine.h"
#include "items/artifacts/IArtifactsFacade.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "player/core/IPlayerStats.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

// The debug panel's combat and artifacts pages and the camp's shooting range, in the game.
namespace game {
namespace debug_combat_in_game {

using debugpanel::DebugTabArtifacts;
using debugpanel::DebugTabCombat;
using debugpanel::TitledDescriptionDebugButton;
using PanelDialog = debugpanel::DebugDialog;
using RangeManager = debugpanel::DebugShootingManager;

// One frame of game time; the 30 ms between drops therefore span about two frames.
constexpr float kStep = 1.0F / 60.0F;
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

// An exact comparison of the three colour channels; alpha is not looked at.
bool Green(const engine::Color& c) {
    return c.r == 0.0F && c.g == 1.0F && c.b == 0.0F;
}

class DebugCombatInGame : public session_test::Session {
protected:
    // The data folder is a parameter so that a derived fixture can run the same session on an
    // edited copy.
    explicit DebugCombatInGame(const std::filesystem::path& data = ASHCAMP_SOURCE_DIR "/data")
        : Session(data, NoAds()) {}
    // The time scale is static and outlives the session. A test that stops at a failed assertion
    // while the scale is 0 would otherwise leave the next one frozen.
    ~DebugCombatInGame() override { engine::Time::SetTimeScale(1.0F); }

    // The player is stored before the start, so the session loads it. Tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE, because a failed assertion in here returns from this method and
    // would not stop them.
    void Boot() {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().debugEnabled = 1;
        ASSERT_NO_FATAL_FAILURE(Find());
    }
    // Fills the cached pointers from the current scene. It has to run again after a reboot, which
    // replaces the scene they point into.
    void Find() {
        panel = SceneUi().GetDialog<PanelDialog>();
        ASSERT_NE(panel, nullptr);
        tab = panel->GetComponentInChildren<DebugTabCombat>(true);
        ASSERT_NE(tab, nullptr);
        // The page gets two frames before it is asked whether it is set up.
        Frames(2);
        ASSERT_TRUE(tab->IsSetUp());
        player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
    }
    void Frames(int count) { session->Loop().RunFrames(count, kStep); }
    // The panel open on its artifacts page; none when the panel has no such page.
    DebugTabArtifacts* OpenArtifactsPage() {
        auto* artifacts = panel->GetComponentInChildren<DebugTabArtifacts>(true);
        if (artifacts != nullptr) {
            // The panel has to be open before the page is chosen; each click is followed by half a
            // second of frames.
            panel->hiddenButton->ForceClick();
            Frames(30);
            artifacts->ForceClick();
            Frames(30);
        }
        return artifacts;
    }
    // Walkers in a row beside the player, up and about; the count alive after.
    int SpawnWalkers(int count) {
        IEnemyFacade& enemies = Project<IEnemyFacade>();
        const engine::Vector3 at = player->transform()->Position();
        for (int i = 0; i < count; ++i) {
            // The walkers stand 2 units apart along x: three of them at 8, 10 and 12 from the
            // player. The spawn tasks are not awaited, so the frames below let them finish.
            enemies.Spawning()
                .SpawnEnemy(EnemyType::Walker, at + engine::Vector3(8.0F + 2.0F * i, 0, 8), 1, {})
                .Forget();
        }
        Frames(30);
        return enemies.GetAliveEnemyCount();
    }
    // The page's factories in place of the shipped ones (none: the shipped one).
    void Reinject(IEquipmentFactory* equipment = nullptr, IItemsFactory* items = nullptr) {
        // Runs the page's own injection again, so its buttons use the given factories from the
        // next click. A test whose factory is a local calls this without arguments at its end, to
        // take the page off that factory before it goes.
        tab->ConstructDebugTabCombat(
            Inventory(), equipment != nullptr ? *equipment : Project<IEquipmentFactory>(),
            Project<IConfigsService>(), Project<IRemoteGameConfigSource>(), Project<IEnemyFacade>(),
            items != nullptr ? *items : Project<IItemsFactory>(), Project<IPlayerCoreFacade>());
    }
    IInventory& Inventory() { return Project<IInventory>(); }
    std::vector<Equipment*> Worn() {
        return player->GetPlugin<PlayerEquipment>()->GatherAllEquippedItems();
    }
    bool GodModeGreen() {
        return Green(tab->playerGodMode->GetComponent<engine::Image>()->GetColor());
    }
    // Counts drops active in the hierarchy; those present but switched off are left out. Tests
    // compare with a count taken before the click and do not assume an empty world.
    int ActiveEquipmentDrops() {
        int count = 0;
        for (EquipmentLootDrop* drop : player->GetWorld().FindObjectsOfType<EquipmentLootDrop>()) {
            count += drop->gameObject()->ActiveInHierarchy() ? 1 : 0;
        }
        return count;
    }

    // Null when the scene has no range, so a test that relies on it asserts first.
    RangeManager* Range() { return player->GetWorld().FindObjectOfType<RangeManager>(); }
    // Puts the player on a pad of the range as its spawn point does, then lets the physics
    // see it there.
    void StepOn(const std::string& pad) {
        engine::Transform* target = Range()->transform()->Find(pad);
        ASSERT_NE(target, nullptr) << pad;
        engine::CharacterController* controller = player->Movement().characterController.Get();
        // The controller is off while the transform jumps, and on again before the frames in which
        // the pad can notice the player.
        controller->SetEnabled(false);
        // One unit below the pad's own position: a pad at height 1 puts the player at height 0.
        player->transform()->SetPosition(target->Position() - engine::Vector3{0.0F, 1.0F, 0.0F});
        controller->SetEnabled(true);
        Frames(3);
    }
    // The texts the camp's floating messages show now.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        auto* info = SceneUi().GetDialog<InformationalDialog>();
        for (InfoText* message : info->gameObject()->GetComponentsInChildren<InfoText>()) {
            // Message objects without a text, or with an empty one, show nothing and are skipped.
            if (message->text.Get() != nullptr && !message->text->GetText().empty()) {
                texts.push_back(message->text->GetText());
            }
        }
        return texts;
    }
    // The first worn piece made from that configuration, or null when none is worn.
    const Equipment* Worn(const std::string& configId) {
        for (const Equipment* item : Worn()) {
            if (item->configId == configId) {
                return item;
            }
        }
        return nullptr;
    }

    // These three point into the scene and own nothing. They are stale once the session reboots or
    // is reset.
    PanelDialog* panel = nullptr;
    DebugTabCombat* tab = nullptr;
    PlayerBehaviour* player = nullptr;
};

TEST_F(DebugCombatInGame, GodModeTurnsGreenKeepsHealthAndHoldsAgainAfterAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    Frames(2);
    // The colour is checked before the click too, so that a button green from the start could not
    // pass.
    EXPECT_FALSE(GodModeGreen());
    tab->playerGodMode->ForceClick();
    EXPECT_TRUE(player->Invincible());
    EXPECT_TRUE(GodModeGreen());
    // The switch is stored as well as applied; the stored value is what the second half of the
    // test depends on.
    EXPECT_TRUE(Project<ISaveDataService>().LoadData<DebugSaveData>()->playerGodMode);
    const int health = player->CurrentHealth();
    // The damage equals all the health the player has, so any of it getting through would show.
    player->TakeDamage(DamageArgs(health, nullptr, player));
    Frames(2);
    EXPECT_EQ(player->CurrentHealth(), health);
    EXPECT_TRUE(player->Alive());

    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    // The reboot built a new scene; without this the checks below would read the old page and
    // player.
    ASSERT_NO_FATAL_FAILURE(Find());
    Frames(2);
    EXPECT_TRUE(tab->StoredGodModeApplied());
    EXPECT_TRUE(player->Invincible());
    EXPECT_TRUE(GodModeGreen());
}

// Best gear on an emptied wardrobe wears the first piece of each kind; the later pieces of a
// kind wait in the inventory. Emptying takes the worn pieces off before the list goes.
TEST_F(DebugCombatInGame, BestGearWearsTheFirstOfEachKindAndEmptyingLeavesNothingWorn) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Emptied first, so that afterwards the inventory holds the button's pieces and nothing else.
    tab->cleanInventoryButton->ForceClick();
    EXPECT_TRUE(Inventory().Items().empty());
    EXPECT_TRUE(Worn().empty());

    tab->equipBestGearButton->ForceClick();
    const auto& database = *Project<IConfigsService>().Database();
    // One piece for each equipment configuration in the database.
    ASSERT_EQ(Inventory().Items().size(), database.equipment.size());
    const std::vector<Equipment*> worn = Worn();
    ASSERT_FALSE(worn.empty());
    for (const Equipment* piece : worn) {
        // The search runs in inventory order, so it finds the earliest piece of the worn one's
        // type. The worn piece is itself in that list, so there is always a match to compare.
        const auto first = std::ranges::find_if(Inventory().Items(), [&](const Equipment& held) {
            return held.Config()->GetType() == piece->Config()->GetType();
        });
        // Compared by the piece's own id, not by configuration, so it has to be the very same
        // piece.
        EXPECT_EQ(first->ID, piece->ID) << piece->configId.value_or("");
        EXPECT_EQ(piece->quality.quality, ItemQuality::R_Grade_Legendary);
    }

    tab->cleanInventoryButton->ForceClick();
    EXPECT_TRUE(Inventory().Items().empty());
    EXPECT_TRUE(Worn().empty());
    const PlayerEquipmentData& slots =
        Project<ISaveDataService>().LoadData<InventorySaveData>()->playerEquipmentData;
    // The saved slot counts as empty both when it has no value and when it holds an empty id.
    EXPECT_FALSE(slots.equippedCombatWeaponItem.has_value() &&
                 !slots.equippedCombatWeaponItem->empty());
}

TEST_F(DebugCombatInGame, KillAllLeavesNoEnemyStanding) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    IEnemyFacade& enemies = Project<IEnemyFacade>();
    const int alive = SpawnWalkers(3);
    ASSERT_GE(alive, 3);
    int deaths = 0;
    // The subscription is scoped to the test and declared after deaths, so it ends before the
    // counter it writes to.
    const engine::ScopedSubscription counting(Project<IEnemyDeaths>().OnAnyEnemyDeath(),
                                              [&deaths] { ++deaths; });
    tab->killAllEnemies->ForceClick();
    Frames(2);
    EXPECT_EQ(enemies.GetAliveEnemyCount(), 0);
    // Compared with alive and not with 3, as other enemies may have been standing already.
    EXPECT_EQ(deaths, alive) << "each enemy dies once";
    // Clicked once more with nobody left: the button has to cope with an empty list.
    tab->killAllEnemies->ForceClick();
}

// The first enemy to fall takes two of those still listed before it with it, as a blast would:
// they leave the list under the walk, which still reaches every other enemy, each once.
TEST_F(DebugCombatInGame, KillAllReachesEveryEnemyWhenADeathTakesOthersAlong) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    IEnemyFacade& enemies = Project<IEnemyFacade>();
    const int alive = SpawnWalkers(5);
    ASSERT_GE(alive, 5);
    int deaths = 0;
    // Set before the blast deals its damage. The deaths it causes raise this same event again, and
    // those nested calls must count themselves and return, or the blast would start over.
    bool blasted = false;
    const engine::ScopedSubscription blast(Project<IEnemyDeaths>().OnAnyEnemyDeath(), [&] {
        ++deaths;
        if (blasted) {
            return;
        }
        blasted = true;
        const auto& listed = enemies.Registry().Enemies();
        // The victims are copied out first, because every death takes an entry from the list they
        // come from.
        std::vector<ActorEnemy*> along;
        // Takes entries 1 and 2, or fewer if the list has become shorter.
        for (std::size_t i = 1; i < 3 && i < listed.size(); ++i) {
            along.push_back(listed[i].Get());
        }
        for (ActorEnemy* enemy : along) {
            // Damage equal to the enemy's current health, which is what it takes to kill it.
            enemy->Health()->TakeDamage(
                DamageArgs(enemy->CurrentHealth(), nullptr, enemy->Damageable()));
        }
    });
    tab->killAllEnemies->ForceClick();
    EXPECT_TRUE(blasted);
    EXPECT_EQ(enemies.GetAliveEnemyCount(), 0);
    // With five alive, the first death and the two it takes along make three; the walk must still
    // find the other two, and a second death of any would give more than five.
    EXPECT_EQ(deaths, alive) << "each enemy dies once";
}

// The shipped factory, except that one configuration finds no piece for a combat power.
class FactoryWithoutAFit : public IEquipmentFactory {
public:
    // Keeps a reference to the shipped factory, which therefore has to outlive this one.
    FactoryWithoutAFit(IEquipmentFactory& shipped, std::string unfit)
        : shipped_(shipped), unfit_(std::move(unfit)) {}
    // Creation by quality and level passes straight through and is not counted in made.
    std::optional<Equipment> CreateEquipment(const std::string& configId,
                                             const QualityGrade& quality, int upgradeLevel,
                                             const std::optional<std::string>& id) override {
        return shipped_.CreateEquipment(configId, quality, upgradeLevel, id);
    }
    std::optional<Equipment> CreateEquipmentByTargetCP(const std::string& itemConfigId,
                                                       int targetCP) override {
        // An empty result is the factory's way of saying that no piece fits; for the chosen
        // configuration the shipped factory is not asked at all.
        if (itemConfigId == unfit_) {
            return std::nullopt;
        }
        auto piece = shipped_.CreateEquipmentByTargetCP(itemConfigId, targetCP);
        // Pieces the shipped factory itself finds no fit for are not counted either, so made is
        // the number really handed out.
        made += piece.has_value() ? 1 : 0;
        return piece;
    }
    int made = 0;

private:
    IEquipmentFactory& shipped_;
    std::string unfit_;
};

// With no fit for the first weapon, the combat-power button makes every other piece, and the
// weapon slot wears the next weapon made.
TEST_F(DebugCombatInGame, CombatPowerWithoutAFitSkipsThatConfigurationAndWearsTheOthers) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    IConfigsService& configs = Project<IConfigsService>();
    // The first weapon in database order is the one refused. At least two are required, so that
    // another remains for the weapon slot.
    const EquipmentConfig* unfit = configs.Database()->FindEquipmentsOfType(ItemType::Weapon).at(0);
    ASSERT_GE(configs.Database()->FindEquipmentsOfType(ItemType::Weapon).size(), 2U);
    FactoryWithoutAFit factory(Project<IEquipmentFactory>(), unfit->Id);
    Reinject(&factory);
    tab->cleanInventoryButton->ForceClick();
    tab->addCpButton->ForceClick();

    ASSERT_GT(factory.made, 0);
    // Equal only because the inventory was emptied before the click: every piece made was added
    // and nothing else was.
    EXPECT_EQ(static_cast<int>(Inventory().Items().size()), factory.made);
    EXPECT_EQ(
        std::ranges::count_if(Inventory().Items(),
                              [&](const Equipment& held) { return held.configId == unfit->Id; }),
        0);
    const std::vector<Equipment*> worn = Worn();
    ASSERT_FALSE(worn.empty());
    // Collected over all worn pieces, because the loop's check of the first of each type would
    // also pass with the weapon slot bare.
    bool weaponWorn = false;
    for (const Equipment* piece : worn) {
        const auto first = std::ranges::find_if(Inventory().Items(), [&](const Equipment& held) {
            return held.Config()->GetType() == piece->Config()->GetType();
        });
        EXPECT_EQ(first->ID, piece->ID) << piece->configId.value_or("");
        weaponWorn = weaponWorn || piece->Config()->GetType() == ItemType::Weapon;
    }
    EXPECT_TRUE(weaponWorn);
    // Puts the shipped factory back while the local one still exists.
    Reinject();
}

// The shipped factory, except that the drop call numbered `failAt` fails.
class FactoryFailingADrop : public IItemsFactory {
public:
    // failAt counts from 1: with 3, the first two counted calls pass and the third fails.
    FactoryFailingADrop(IItemsFactory& shipped, int failAt) : shipped_(shipped), failAt_(failAt) {}
    engine::Task<void> CreateResourceLootDrop(const ResourceLootDropRequest& request) override {
        return shipped_.CreateResourceLootDrop(request);
    }
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3 position,
                                               const EquipmentConfig& equipment, std::string source,
                                               std::optional<engine::Vector3> force) override {
        // The counter goes up before the comparison, so the failing call is counted too and calls
        // shows whether another came after it.
        return ++calls == failAt_ ? Failed()
                                  : shipped_.CreateEquipmentLootDrop(position, equipment,
                                                                     std::move(source), force);
    }
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3 position,
                                               const EquipmentConfig& equipment,
                                               QualityGrade quality, std::string source,
                                               std::optional<engine::Vector3> force) override {
        // This overload, which is given a quality, is passed on without being counted.
        return shipped_.CreateEquipmentLootDrop(position, equipment, quality, std::move(source),
                                                force);
    }
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3 position,
                                               const ResourceBaseConfig& material,
                                               std::string source, int count,
                                               std::optional<engine::Vector3> force) override {
        // Shares the counter with the equipment overload above, so one wrapper serves either
        // button as long as each case has its own.
        return ++calls == failAt_ ? Failed()
                                  : shipped_.CreateEquipmentLootDrop(
                                        position, material, std::move(source), count, force);
    }
    engine::Task<void> CreatePowerupLootDrop(engine::Vector3 position) override {
        return shipped_.CreatePowerupLootDrop(position);
    }
    engine::Task<void> CreateHealthLootDrop(engine::Vector3 position) override {
        return shipped_.CreateHealthLootDrop(position);
    }
    const std::vector<UniqueItemTemplate>& UniqueItemsPrefabs() override {
        return shipped_.UniqueItemsPrefabs();
    }
    engine::GameObject* CreateUniqueItem(const std::string& id, engine::Vector3 at) override {
        return shipped_.CreateUniqueItem(id, at);
    }
    std::shared_ptr<const ResourceBaseConfig> GetUniqueItemConfig(const std::string& id) override {
        return shipped_.GetUniqueItemConfig(id);
    }
    const UniqueItemTemplate* GetUniqueItem(const std::string& resourceKey) override {
        return shipped_.GetUniqueItem(resourceKey);
    }
    void Put(engine::Component& drop) override { shipped_.Put(drop); }

    int calls = 0;

private:
    static engine::Task<void> Failed() {
        // The co_return below is not reached, but it makes this a coroutine. The exception is then
        // handed to the task's promise and does not leave the call itself, so the caller meets it
        // as a failed task.
        throw std::runtime_error("the drop template went missing");
        co_return;
    }
    IItemsFactory& shipped_;
    int failAt_;
};

// A drop that fails ends its button's routine: the two made before it stay in the world and no
// later one is asked for.
TEST_F(DebugCombatInGame, AFailingDropEndsItsRoutineAndTheDropsMadeStay) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // The button is a pointer to member, so one loop body can press a different button for each
    // case.
    const struct Case {
        const char* what;
        engine::Ref<Button> DebugTabCombat::*button;
        const char* logged;
    } cases[] = {
        {"equipment", &DebugTabCombat::spawnEquipmentButton, "the equipment drops ended"},
        {"scrap", &DebugTabCombat::spawnScrapButton, "the scrap drops ended"},
    };
    // Each outlives the session's routines.
    FactoryFailingADrop factories[] = {{Project<IItemsFactory>(), 3},
                                       {Project<IItemsFactory>(), 3}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        FactoryFailingADrop& factory = factories[i];
        SCOPED_TRACE(c.what);
        Reinject(nullptr, &factory);
        // Taken anew for each case, since the drops of the first are still lying there in the
        // second.
        const int before = ActiveEquipmentDrops();
        (tab->*c.button)->ForceClick();
        // A second of game time is far more than the 30 ms between drops, so a routine that went
        // on would have asked a fourth time.
        Frames(60);
        EXPECT_EQ(factory.calls, 3);
        EXPECT_EQ(ActiveEquipmentDrops(), before + 2);
        // Each button logs under its own words, so one entry per case shows which routine ended.
        EXPECT_EQ(log.Count(c.logged), 1);
    }
    // Takes the page off the local factories, which go with this test.
    Reinject();
}

// The scrap button drops twenty pieces 30 ms of game time apart. With the chance roll always
// preferring the least-held scrap, every piece is of that kind; among equal amounts the first
// in database order wins.
TEST_F(DebugCombatInGame, ScrapDropsAreTheLeastHeldKindTiesGoingByDatabaseOrder) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // A chance of 1 leaves nothing to the roll, which makes the kind dropped predictable.
    Project<IConfigsService>().RemoteGameConfig().chanceToPrioritiseLowestScrap = 1.0F;
    // Kept in database order, because the tie case expects index 0 to win.
    std::vector<std::string> scrap;
    for (const MaterialResourceConfig* material :
         Project<IConfigsService>().Database()->GetAllScrapResources()) {
        scrap.push_back(material->key);
    }
    ASSERT_GE(scrap.size(), 3U);
    // Read afresh at each call, in the order of scrap, so that two results can be subtracted index
    // by index.
    const auto amounts = [&] {
        std::vector<int> held;
        for (const std::string& key : scrap) {
            held.push_back(Inventory().GetResource(key)->Amount());
        }
        return held;
    };
    const auto collectDrops = [&] {
        for (EquipmentLootDrop* drop : player->GetWorld().FindObjectsOfType<EquipmentLootDrop>()) {
            // Drops already collected are passed over even while their objects are still active.
            if (drop->gameObject()->ActiveInHierarchy() && !drop->Collected()) {
                drop->PickUpImmediately();
            }
        }
        Frames(2);
    };
    // What the button dropped and nothing collected yet.
    const auto waiting = [&] {
        // Unlike ActiveEquipmentDrops, this leaves out drops that are collected but still active.
        int count = 0;
        for (EquipmentLootDrop* drop : player->GetWorld().FindObjectsOfType<EquipmentLootDrop>()) {
            count += drop->gameObject()->ActiveInHierarchy() && !drop->Collected() ? 1 : 0;
        }
        return count;
    };
    const struct Case {
        const char* what;
        std::size_t least;  // the index of the one scrap held less, or none
        std::size_t expected;
    } cases[] = {
        {"one kind held less", 2, 2},
        {"all held alike", scrap.size(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < scrap.size(); ++i) {
            Resource& held = *Inventory().GetResource(scrap[i]);
            // Add takes a difference, which may be negative: from 50 down to 5 it adds -45. When
            // least is scrap.size() no index matches it, and every kind ends at 50.
            held.Add((i == c.least ? 5 : 50) - held.Amount(), "test");
        }
        // Leftovers are picked up before the amounts are read, so that the gain comes from this
        // click alone.
        collectDrops();
        const std::vector<int> before = amounts();
        // At scale 0 the frames go on but game time stands still: the first piece falls at once
        // and the others wait for time to pass.
        engine::Time::SetTimeScale(0.0F);
        tab->spawnScrapButton->ForceClick();
        Frames(30);
        EXPECT_EQ(waiting(), 1) << "held at time scale 0";
        engine::Time::SetTimeScale(1.0F);
        // Twenty pieces have 19 gaps of 30 ms, 0.57 s in all, and 90 frames give 1.5 s.
        Frames(90);
        // All pieces are still lying there. A pickup in between would raise the amount held and
        // could turn the choice to another kind.
        EXPECT_EQ(waiting(), DebugTabCombat::kScrapDrops);
        collectDrops();
        std::vector<int> gained = amounts();
        for (std::size_t i = 0; i < scrap.size(); ++i) {
            gained[i] -= before[i];
            // The expected kind gains all the drops and the others none, so a single stray piece
            // fails two of these checks.
            EXPECT_EQ(gained[i], i == c.expected ? DebugTabCombat::kScrapDrops : 0) << scrap[i];
        }
    }
}

// The page's sliders as the panel's template lays them out.
TEST_F(DebugCombatInGame, TheSlidersRowsFollowTheChosenQualityAndTheEnemyLevelKeepsOne) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // The slider's 0 is raised to level 1, which is the lowest the page shows.
    tab->enemyLevelSlider->SetValue(0.0F);
    EXPECT_EQ(tab->enemyLevelText->GetText(), "Enemy level: 1");
    tab->enemyLevelSlider->SetValue(7.0F);
    EXPECT_EQ(Project<IEnemyFacade>().GlobalLevel(), 7);

    // The row is the slider's parent object; it is the row that is hidden, not the slider alone.
    engine::GameObject* gradeRow = tab->itemGradeSlider->transform()->Parent()->gameObject();
    const struct Case {
        float quality;
        bool gradeShown;
        float gradeMax;
    } cases[] = {{2, false, 0}, {3, true, 2}, {5, true, 3}, {7, false, 0}};
    // Qualities 3 and 5 have grades, up to 2 and 3; for 2 and 7 the row is hidden and the gradeMax
    // of 0 is not compared.
    for (const Case& c : cases) {
        tab->itemQualitySlider->SetValue(c.quality);
        EXPECT_EQ(gradeRow->ActiveSelf(), c.gradeShown) << c.quality;
        if (c.gradeShown) {
            EXPECT_EQ(tab->itemGradeSlider->MaxValue(), c.gradeMax) << c.quality;
        }
        // The level slider reads 1 after each change of quality.
        EXPECT_EQ(tab->itemLevelSlider->Value(), 1.0F);
    }
    tab->cpSlider->SetValue(0.375F);
    // 37.5 becomes 38; cutting off the fraction would give 37.
    EXPECT_EQ(tab->CpTargetValue(), 38);
    EXPECT_EQ(tab->cpAmountText->GetText(), "ADD '38' CP");
}

// The four pieces come 30 ms of game time apart: a paused game holds the rest.
TEST_F(DebugCombatInGame, EquipmentDropsWaitOnGameTime) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    const int before = ActiveEquipmentDrops();
    // Stopped before the click, so that no gap can pass before the first count.
    engine::Time::SetTimeScale(0.0F);
    tab->spawnEquipmentButton->ForceClick();
    Frames(30);
    // The first drop does not wait for game time, so it appears even while paused.
    EXPECT_EQ(ActiveEquipmentDrops(), before + 1);
    engine::Time::SetTimeScale(1.0F);
    // Half a second covers the three gaps of 30 ms that the remaining pieces need.
    Frames(30);
    EXPECT_EQ(ActiveEquipmentDrops(), before + DebugTabCombat::kEquipmentDrops);
}

// The camp's range: the page's teleport puts the player there, and the pistol pad twice hands
// out one pistol and wears it twice with its message each time; leaving the scene clears the
// range's flag.
TEST_F(DebugCombatInGame, TheRangesPistolPadTwiceAddsOnePistolAndWearsIt) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    RangeManager* range = Range();
    // Asserted because the range is looked up in the scene and is null without one.
    ASSERT_NE(range, nullptr);
    EXPECT_TRUE(tab->teleportToCombatZoneButton->gameObject()->ActiveSelf());
    // The flag belongs to the class in namespace game and is static, not to the range object,
    // whose type of the same name is used here as RangeManager. Being static, it has to be false
    // before the teleport, whatever ran earlier.
    EXPECT_FALSE(DebugShootingManager::PlayerSpawned);
    tab->teleportToCombatZoneButton->ForceClick();
    EXPECT_TRUE(DebugShootingManager::PlayerSpawned);
    EXPECT_EQ(player->transform()->Position(), range->spawnPosition->Position());

    const auto pistols = [this] {
        return std::ranges::count_if(
            Inventory().Items(), [](const Equipment& item) { return item.configId == kPistol; });
    };
    // The player may already own a pistol, so the check is for one more and not for exactly one.
    const auto held = pistols();
    int equipped = 0;
    // Equip events of other slots add nothing; only the weapon slot is counted.
    const engine::ScopedSubscription counting(
        Project<IPlayerCoreFacade>().Equipment().OnEquip(),
        [&equipped](ItemType slot) { equipped += slot == ItemType::Weapon ? 1 : 0; });
    range->EquipPad(1);
    // The second step finds the pistol made by the first: it is worn again, which raises a second
    // event and message, but no other pistol is added.
    range->EquipPad(1);
    EXPECT_EQ(pistols(), held + 1);
    EXPECT_EQ(equipped, 2);
    EXPECT_EQ(std::ranges::count(Messages(), std::string("Pistol equipped")), 2);
    ASSERT_TRUE(range->PadItem(1).has_value());
    const Equipment* weapon = Project<IPlayerCoreFacade>().Equipment().GetEquippedWeapon();
    ASSERT_NE(weapon, nullptr);
    // The ids match, so the weapon worn is the pad's own piece and not another pistol of the same
    // configuration.
    EXPECT_EQ(weapon->ID, range->PadItem(1)->ID);

    // Ends the scene inside the test so the flag can be read afterwards. From here on range,
    // weapon and the fixture's cached pointers must not be used.
    session.reset();
    EXPECT_FALSE(DebugShootingManager::PlayerSpawned);
}

// Each pad of the shipped range, stepped on, wears its own piece, made once with the pad's
// configuration, and shows the pad's message.
TEST_F(DebugCombatInGame, EachPadOfTheRangeWearsItsWeapon) {
    // What one pad is expected to do: the name of its object in the range, the configuration of
    // its piece and the message it shows.
    struct Pad {
        const char* object;
        const char* configId;
        const char* message;
    };
    const Pad pads[] = {
        {"PadGrenade", "9d9bdf6b-2d47-4b54-8a9e-4b87b48c4b6f", "Grenade equipped"},
        {"PadPistol", kPistol, "Pistol equipped"},
        {"PadShotgun", "8e282086-5370-485b-b45e-43612cd4d425", "Shotgun equipped"},
        {"PadUzi", "b089608a-4ac1-4e41-b6c5-f287aae8e727", "Uzi equipped"},
        {"PadAr", "c78d3a65-324b-47a4-9835-0b34aa829814", "AR equipped"},
        {"PadMG", "284b314c-1693-41e7-868a-bcb4129e873d", "MG equipped"},
        {"PadCrossbow", "b75138e6-1662-44b4-930f-3e304e68ab58", "Crossbow equipped"},
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    tab->teleportToCombatZoneButton->ForceClick();
    Frames(2);
    // Marks the end of the log so far; errors from the boot are not held against the pads.
    const std::size_t logged = log.Entries().size();
    for (const Pad& pad : pads) {
        SCOPED_TRACE(pad.object);
        // Counted again for each pad, so every step must add exactly one piece to those already
        // there.
        const std::size_t items = Inventory().Items().size();
        // StepOn asserts that the pad exists, and the wrapper stops the test when it does not.
        ASSERT_NO_FATAL_FAILURE(StepOn(pad.object));
        const Equipment* worn = Worn(pad.configId);
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->quality, QualityGrade::Default());
        EXPECT_EQ(Inventory().Items().size(), items + 1);
        EXPECT_EQ(std::ranges::count(Messages(), std::string(pad.message)), 1);
    }
    // Each piece's model and clips load as it is worn.
    for (std::size_t i = logged; i < log.Entries().size(); ++i) {
        EXPECT_NE(log.Entries()[i].level, engine::LogLevel::Error) << log.Entries()[i].message;
    }
}

// A copy of the shipped data whose uzi carries another id, made before the session.
struct UziUnderAnotherId {
    // Replaces the id in the copied file, so the database built from it has no entry under the id
    // the range asks for.
    UziUnderAnotherId() {
        data.Edit("configs/equipment/Uzi.json", "b089608a-4ac1-4e41-b6c5-f287aae8e727",
                  "b089608a-0000-0000-0000-000000000000");
    }
    config_test::DataCopy data;
};

// The order of the bases matters. The copy is constructed first, so its root can be handed to the
// session's fixture, and destroyed last, so the folder outlasts the session that reads it. As a
// plain member it would be built after the fixture and come too late.
class DebugRangeWithoutUzi : private UziUnderAnotherId, public DebugCombatInGame {
protected:
    DebugRangeWithoutUzi() : DebugCombatInGame(data.Root()) {}
};

// A pad whose id the database lacks is logged and hands out nothing; the worn weapon stays.
TEST_F(DebugRangeWithoutUzi, APadTheDatabaseLacksIsLoggedAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    RangeManager* range = Range();
    // The pistol is worn first, so there is a weapon that the failing pad could wrongly replace.
    range->EquipPad(1);
    const std::size_t items = Inventory().Items().size();
    // Index 3 is the uzi's pad, the one whose id was changed in the copy.
    range->EquipPad(3);
    EXPECT_TRUE(log.Contains("DebugShootingManager: no equipment"));
    // The pad keeps no piece, so nothing half made is left to be worn later.
    EXPECT_FALSE(range->PadItem(3).has_value());
    EXPECT_EQ(Inventory().Items().size(), items);
    EXPECT_EQ(Project<IPlayerCoreFacade>().Equipment().GetEquippedWeapon()->ID,
              range->PadItem(1)->ID);
    EXPECT_EQ(std::ranges::count(Messages(), std::string("Uzi equipped")), 0);
}

// The two read-only foldouts fill as they unfold: a row per active booster bonus, and the worn
// pieces' bonuses beside the player's totals.
TEST_F(DebugCombatInGame, TheFoldoutsShowTheBonusesAndTheWornItemStats) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // The best gear gives the stats foldout bonuses to show.
    tab->equipBestGearButton->ForceClick();
    panel->hiddenButton->ForceClick();
    Frames(30);
    // The page is selected once the panel is open, and the foldouts are then looked up in the
    // panel.
    tab->ForceClick();
    Frames(2);
    auto* stats = panel->GetComponentInChildren<debugpanel::ItemStatsInfoDebug>(true);
    auto* bonuses = panel->GetComponentInChildren<debugpanel::BoosterBonusesDebug>(true);
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(bonuses, nullptr);
    // The clicks unfold the two sections, and the texts and rows are read after that, since they
    // are filled on unfolding.
    stats->foldoutButton->ForceClick();
    bonuses->foldoutButton->ForceClick();
    Frames(2);
    // A search for the last match limited to position 0 is a test of how the text begins: 0 means
    // it starts with "HEALTH (".
    EXPECT_EQ(stats->healthBonusText->GetText().rfind("HEALTH (", 0), 0U)
        << stats->healthBonusText->GetText();
    // The minus after the colour tag shows that the bonus shortens the cooldown.
    EXPECT_NE(stats->ultimateCooldownBonusText->GetText().find("s) <color=green>-"),
              std::string::npos)
        << stats->ultimateCooldownBonusText->GetText();
    int rows = 0;
    for (auto* row :
         bonuses->gameObject()->GetComponentsInChildren<debugpanel::BoosterBonusWidget>(true)) {
        // Rows that are switched off may exist beside those in use, so only the active ones count
        // as shown.
        rows += row->gameObject()->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(rows,
              static_cast<int>(Project<IPlayerCoreFacade>().Stats().GetAllActiveBonuses().size()));
}

// A list button equips and unequips for the player; its slot follows.
TEST_F(DebugCombatInGame, AnArtifactClickedEquipsItAndAgainEmptiesItsSlot) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    DebugTabArtifacts* artifacts = OpenArtifactsPage();
    ASSERT_NE(artifacts, nullptr);
    const auto configs = Project<IConfigsService>().GetAllArtifactConfigs();
    // One button per configuration. The tests below pair button and configuration by index, so the
    // two lists must be of equal length.
    ASSERT_EQ(artifacts->ArtifactButtons().size(), configs.size());
    TitledDescriptionDebugButton& first = *artifacts->ArtifactButtons().front();
    EXPECT_FALSE(Green(first.BackgroundColor()));

    first.ForceClick();
    IArtifactsFacade& facade = Project<IArtifactsFacade>();
    EXPECT_TRUE(facade.IsEquipped(DebugTabArtifacts::kPlayerOwner, configs.front()->TypeId));
    EXPECT_TRUE(Green(first.BackgroundColor()));
    // Reads the titles of all slots, left, right and centre, at each call, so the artifact is
    // found whichever slot it fits.
    const auto slotTitles = [&] {
        std::vector<std::string> titles;
        for (const auto& slot : artifacts->leftSlots) {
            titles.push_back(slot->Title());
        }
        for (const auto& slot : artifacts->rightSlots) {
            titles.push_back(slot->Title());
        }
        titles.push_back(artifacts->centerSlotButton->Title());
        return titles;
    };
    // Exactly one: the artifact is named by a slot, and not by two.
    EXPECT_EQ(std::ranges::count(slotTitles(), configs.front()->Name), 1);

    first.ForceClick();
    EXPECT_FALSE(facade.IsEquipped(DebugTabArtifacts::kPlayerOwner, configs.front()->TypeId));
    // Back to the configured colour and not merely something other than green.
    EXPECT_EQ(first.BackgroundColor(), artifacts->unequippedColor);
    EXPECT_EQ(std::ranges::count(slotTitles(), configs.front()->Name), 0);
    // Every slot reads as empty, so the second click left no title behind anywhere.
    EXPECT_EQ(std::ranges::count(slotTitles(), std::string(DebugTabArtifacts::kEmptySlot)),
              static_cast<long>(slotTitles().size()));
}

// Every artifact clicked: those the slots take turn green, the one the full centre slot
// refuses keeps its colour and no slot names it.
TEST_F(DebugCombatInGame, AnArtifactTheFullSlotRefusesKeepsItsColour) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    DebugTabArtifacts* artifacts = OpenArtifactsPage();
    ASSERT_NE(artifacts, nullptr);
    const auto configs = Project<IConfigsService>().GetAllArtifactConfigs();
    ASSERT_EQ(artifacts->ArtifactButtons().size(), configs.size());
    IArtifactsFacade& facade = Project<IArtifactsFacade>();
    int refused = 0;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        TitledDescriptionDebugButton& button = *artifacts->ArtifactButtons()[i];
        button.ForceClick();
        // The facade decides which branch applies; the button's colour is then held to what was
        // really equipped.
        if (facade.IsEquipped(DebugTabArtifacts::kPlayerOwner, configs[i]->TypeId)) {
            EXPECT_TRUE(Green(button.BackgroundColor())) << configs[i]->Name;
        } else {
            ++refused;
            EXPECT_EQ(button.BackgroundColor(), artifacts->unequippedColor) << configs[i]->Name;
            // A refusal must not overwrite the name of the artifact already in the centre.
            EXPECT_NE(artifacts->centerSlotButton->Title(), configs[i]->Name);
        }
    }
    EXPECT_EQ(refused, 1) << "two centre artifacts for one centre slot";
}

// Two left artifacts equipped from the list, the first taken off again: the second moves up to
// the first slot, and the slot it left reads "Empty" and takes nothing off when clicked.
TEST_F(DebugCombatInGame, AnEmptiedSlotClickedTakesNothingOff) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    DebugTabArtifacts* artifacts = OpenArtifactsPage();
    ASSERT_NE(artifacts, nullptr);
    ASSERT_GE(artifacts->leftSlots.size(), 2U);
    const auto configs = Project<IConfigsService>().GetAllArtifactConfigs();
    ASSERT_EQ(artifacts->ArtifactButtons().size(), configs.size());
    // Indices into configs, which serve for the artifact buttons too.
    std::vector<std::size_t> lefts;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        if (configs[i]->SlotTypeId == ArtifactSlotTypeId::Left) {
            lefts.push_back(i);
        }
    }
    ASSERT_GE(lefts.size(), 2U);
    IArtifactsFacade& facade = Project<IArtifactsFacade>();
    artifacts->ArtifactButtons()[lefts[0]]->ForceClick();
    artifacts->ArtifactButtons()[lefts[1]]->ForceClick();
    // Asserted at each stage, because the click under test means something only if the second
    // artifact moved up and left slot 1 empty.
    ASSERT_EQ(artifacts->leftSlots[1]->Title(), configs[lefts[1]]->Name);
    artifacts->ArtifactButtons()[lefts[0]]->ForceClick();
    ASSERT_EQ(artifacts->leftSlots[0]->Title(), configs[lefts[1]]->Name);
    ASSERT_EQ(artifacts->leftSlots[1]->Title(), DebugTabArtifacts::kEmptySlot);

    // A slot that still remembered the artifact it used to show would take it off here, though it
    // now sits in slot 0.
    artifacts->leftSlots[1]->ForceClick();
    EXPECT_TRUE(facade.IsEquipped(DebugTabArtifacts::kPlayerOwner, configs[lefts[1]]->TypeId));
    EXPECT_EQ(artifacts->leftSlots[0]->Title(), configs[lefts[1]]->Name);
}

// The shipped artifacts, except that the player's slots hold what a test says.
class ArtifactsHolding : public IArtifactsFacade {
public:
    // Forwards to the shipped facade, which it does not own and which has to outlive it.
    explicit ArtifactsHolding(IArtifactsFacade& shipped) : shipped_(shipped) {}
    IArtifactsSaveService& SaveService() override { return shipped_.SaveService(); }
    void GainArtifact(const std::string& owner, ArtifactTypeId type) override {
        shipped_.GainArtifact(owner, type);
    }
    void LoseArtifact(const std::string& owner, ArtifactTypeId type) override {
        shipped_.LoseArtifact(owner, type);
    }
    bool EquipArtifact(const std::string& owner, ArtifactTypeId type) override {
        return shipped_.EquipArtifact(owner, type);
    }
    void UnequipArtifact(const std::string& owner, ArtifactTypeId type) override {
        shipped_.UnequipArtifact(owner, type);
    }
    int GetSlotsAmount(ArtifactSlotTypeId slot) override { return shipped_.GetSlotsAmount(slot); }
    // This and IsEquipped still answer from the shipped facade, so they can disagree with held.
    // The test using this class relies on GetEquippedArtifacts alone.
    bool HasEmptySlot(const std::string& owner, ArtifactSlotTypeId slot) override {
        return shipped_.HasEmptySlot(owner, slot);
    }
    bool IsEquipped(const std::string& owner, ArtifactTypeId type) override {
        return shipped_.IsEquipped(owner, type);
    }
    std::vector<ArtifactTypeId> GetEquippedArtifacts(const std::string&,
                                                     ArtifactSlotTypeId slot) override {
        // Returns a copy of the list for any owner. Indexing the map adds an empty list for a slot
        // that was not set, so such a slot holds nothing.
        return held[slot];
    }

    // Filled by the test before it refreshes the page; the order within a list is the order the
    // slots are offered it.
    std::map<ArtifactSlotTypeId, std::vector<ArtifactTypeId>> held;

private:
    IArtifactsFacade& shipped_;
};

// A pool that hands out nothing: the slots under test take no widget, and the scene's own pool
// is not the project's to give.
class NoWidgets final : public IUiPool {
public:
    using Taken = engine::Task<engine::Component*>;
    // Like the other takes here, it gives back a finished task holding null, so a caller goes on
    // at once without a widget.
    Taken TakeByAddress(std::string, const ComponentKind&, engine::CancellationToken) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeByReference(AssetReference, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeWidgetByAddress(std::string, engine::Transform&, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeWidgetByReference(AssetReference, engine::Transform&, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeSkinPreviewOf(SkinTypeId, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    // Nothing was handed out, so there is nothing to take back.
    void PutComponent(engine::Component*) override {}
};

// The slots show what fits: an artifact without configuration is logged and takes no slot, and
// those beyond the page's slot buttons are not shown.
TEST_F(DebugCombatInGame, TheSlotsLeaveOutUnconfiguredArtifactsAndThoseBeyondTheButtons) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto* artifacts = panel->GetComponentInChildren<DebugTabArtifacts>(true);
    ASSERT_NE(artifacts, nullptr);
    IConfigsService& configs = Project<IConfigsService>();
    // Any kind serves for any slot here, since the held lists come from the test and not from the
    // rules for equipping.
    std::vector<ArtifactTypeId> kinds;
    std::map<ArtifactTypeId, std::string> names;
    for (const auto& config : configs.GetAllArtifactConfigs()) {
        kinds.push_back(config->TypeId);
        names[config->TypeId] = config->Name;
    }
    const std::size_t left = artifacts->leftSlots.size();
    const std::size_t right = artifacts->rightSlots.size();
    ASSERT_GE(left, 1U);
    ASSERT_GE(right, 1U);
    // One kind more than the longer row has buttons, so that both rows can be overfilled.
    ASSERT_GE(kinds.size(), std::max(left, right) + 1);
    ArtifactsHolding facade(Project<IArtifactsFacade>());
    // Static because the page keeps this pool after the test body has ended, until the scene goes.
    static NoWidgets pool;
    // Gives the page the substitute facade and pool; the facade is a local, so the last statement
    // of the test puts the shipped one back.
    artifacts->Construct(facade, pool, configs);
    const auto titles = [](const std::vector<engine::Ref<TitledDescriptionDebugButton>>& slots) {
        std::vector<std::string> shown;
        for (const auto& slot : slots) {
            shown.push_back(slot->Title());
        }
        return shown;
    };
    const auto namesOf = [&](std::size_t count) {
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < count; ++i) {
            expected.push_back(names[kinds[i]]);
        }
        return expected;
    };
    // One more than the buttons, behind an unconfigured one.
    for (const auto& [slot, count] :
         {std::pair{ArtifactSlotTypeId::Left, left}, std::pair{ArtifactSlotTypeId::Right, right}}) {
        // With two buttons the list would be Unknown and kinds 0, 1 and 2. Unknown takes no slot,
        // 0 and 1 are shown, and 2 finds no button left.
        facade.held[slot] = {ArtifactTypeId::Unknown};
        facade.held[slot].insert(facade.held[slot].end(), kinds.begin(),
                                 kinds.begin() + static_cast<long>(count) + 1);
    }
    // The centre has a single button and two configured artifacts: the later one, kinds[1], is the
    // one shown, and the Unknown after it does not clear it.
    facade.held[ArtifactSlotTypeId::Center] = {kinds[0], kinds[1], ArtifactTypeId::Unknown};

    artifacts->RefreshEquippedArtifacts();
    EXPECT_EQ(titles(artifacts->leftSlots), namesOf(left));
    EXPECT_EQ(titles(artifacts->rightSlots), namesOf(right));
    EXPECT_EQ(artifacts->centerSlotButton->Title(), names[kinds[1]]) << "the last configured one";
    // Unknown stands once in each of the three lists, and each time is logged.
    EXPECT_EQ(log.Count("DebugTabArtifacts: no configuration for the artifact Unknown"), 3);
    // The panel stays closed: nothing reaches the pool before the scene goes.
    artifacts->Construct(Project<IArtifactsFacade>(), pool, configs);
}

}  // namespace debug_combat_in_game
}  // namespace game

#endif
