#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "audiofx/audio/MixerVolumeSetter.h"
#include "audiofx/audio/MusicController.h"
#include "audiofx/audio/MusicVolumeAdjusterObject.h"
#include "audiofx/audio/Sounds.h"
#include "audiofx/audio/ZombieIdleSound.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/audio/SoundRecord.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/maps/MapDialog.h"
#include "persistence/records/InventorySaveData.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"
#include "shop/ui/PurchaseConfirmationDialog.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/flow/scenes/PoolWalker.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// The camp as shipped, for a returning player with the garage door's wood, and the sounds its
// scene and templates play through the sound-event library.
class SoundHooksInGame : public session_test::Session {
protected:
    void EnterHub() {
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Wood", 10, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Run(0.2F);
    }
    void Run(float seconds) {
        session->RunUntil([] { return false; }, static_cast<int>(seconds / kFrame), kFrame);
    }
    // Every record of the key, of this action.
    std::vector<engine::SoundRecord> Records(
        const std::string& key,
        engine::SoundRecord::Action action = engine::SoundRecord::Action::Play) {
        std::vector<engine::SoundRecord> found;
        for (const engine::SoundRecord& record : session->Host().SoundLibrary().Records()) {
            if (record.action == action && record.key == key) {
                found.push_back(record);
            }
        }
        return found;
    }
    template <typename T>
    T& Placed() {
        const std::vector<T*> placed = session->World().FindObjectsOfType<T>(false);
        if (placed.size() != 1) {
            throw std::logic_error("the camp should hold exactly one of the component");
        }
        return *placed.front();
    }
    static float Flat(const engine::Vector3& a, const engine::Vector3& b) {
        return engine::Vector3::Distance({a.x, 0.0F, a.z}, {b.x, 0.0F, b.z});
    }
};

// Placing the wood sounds the wood's count sound at the door; the finished assembly sounds
// the table's assembly sound there.
TEST_F(SoundHooksInGame, TheGarageDoorSoundsThePlacedWoodAndItsAssemblyAtTheDoor) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    RepairableBuildingBehaviour* door =
        Project<IRepairableFacade>().Registry().Get(RepairableBuildingType::Garage);
    ASSERT_NE(door, nullptr);
    const engine::Vector3 at = door->transform()->Position();
    const std::string count =
        Project<IConfigsService>().GetResourceBaseConfig("Wood")->countSoundSE;
    ASSERT_FALSE(count.empty());
    const std::size_t before = Records(count).size();

    door->PlaceResources("Wood", nullptr, {});
    const std::vector<engine::SoundRecord> placed = Records(count);
    ASSERT_EQ(placed.size(), before + 1);
    EXPECT_EQ(placed.back().mode, engine::SoundMode::AtPosition);
    EXPECT_EQ(placed.back().position, at);

    ASSERT_TRUE(door->CanPerformAction());
    door->StartAction();
    door->CompleteProgress();
    door->FinishAction();
    ASSERT_TRUE(door->Assembled());
    const std::vector<engine::SoundRecord> done = Records("Sound repairableCompleteAssembly");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].mode, engine::SoundMode::AtPosition);
    EXPECT_EQ(done[0].position, at);
}

// A walker with its tree walks up to the player, who holds fire, and growls as it strikes;
// the growl is stopped once the walker's clip moves on, and its death sounds its body's fall
// where it dies, once.
TEST_F(SoundHooksInGame, AWalkerGrowlsAsItStrikesAndItsDeathSoundsItsFall) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    player->GetPlugin<IPlayerCombatPlugin>()->SetCombatEnabled(false);
    ActorEnemy* walker =
        session_test::TakeWalker(*session, Project<IEnemyFacade>(),
                                 player->transform()->Position() + engine::Vector3{3, 0, 0});
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return !Records("Sound zombieAttackGrowl").empty(); }, 1200,
                                  kFrame))
        << "the walker strikes";
    EXPECT_EQ(Records("Sound zombieAttackGrowl")[0].mode, engine::SoundMode::AtPosition);
    EXPECT_LT(Flat(Records("Sound zombieAttackGrowl")[0].position, player->transform()->Position()),
              3.0F);
    ASSERT_TRUE(session->RunUntil(
        [&] {
            return !Records("Sound zombieAttackGrowl", engine::SoundRecord::Action::Stop).empty();
        },
        300, kFrame))
        << "the growl ends with its clip";
    EXPECT_TRUE(Records("Sound zombieBodyFall").empty());

    const engine::Vector3 diesAt = walker->transform()->Position();
    Project<IDamageFacade>().ApplyDamage(DamageArgs(1000000, player, walker->Damageable()));
    ASSERT_FALSE(walker->Alive());
    Run(0.5F);
    const std::vector<engine::SoundRecord> falls = Records("Sound zombieBodyFall");
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_EQ(falls[0].mode, engine::SoundMode::AtPosition);
    EXPECT_LT(Flat(falls[0].position, diesAt), 0.5F);
}

// The camp's radio: 7.5 units away the music is 10 dB down, far away it is back to full.
TEST_F(SoundHooksInGame, TheCampRadioLowersTheMusicAsThePlayerComesNear) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    auto* sounds = dynamic_cast<Sounds*>(&Project<ISounds>());
    ASSERT_NE(sounds, nullptr);
    engine::AudioMixer& mixer = *sounds->musicController->volumeManager->Mixer();
    const engine::Vector3 radio = Placed<MusicVolumeAdjusterObject>().transform()->Position();
    const auto adjuster = [&] { return mixer.GetFloat("MusicVolumeAdjuster2").value_or(99.0F); };

    ASSERT_NE(
        session_test::SpawnedPlayerAt(*session->Project(), radio + engine::Vector3{7.5F, 0, 0}),
        nullptr);
    Run(0.1F);
    EXPECT_NEAR(adjuster(), -10.0F, 0.5F);
    ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), radio + engine::Vector3{30, 0, 0}),
              nullptr);
    Run(0.1F);
    EXPECT_NEAR(adjuster(), 0.0F, 1e-3F);
}

// Beyond the yard's fence idle zombies groan from three places, each its own source under
// "Sounds", playing an idle clip.
TEST_F(SoundHooksInGame, IdleZombiesGroanBeyondTheYardFromEachOfTheirPlaces) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    ZombieIdleSound& idle = Placed<ZombieIdleSound>();
    ASSERT_EQ(idle.Sources().size(), 3u);
    for (const auto& source : idle.Sources()) {
        ASSERT_NE(source.Get(), nullptr);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->transform()->Parent()->gameObject()->Name(), "Sounds");
    }
    EXPECT_EQ(idle.Sources()[1]->transform()->Position(),
              idle.transform()->Position() + idle.zombieSoundPositions[1]);
}

// The damage power-up's aura goes out after its thirty seconds with the power-up's end sound
// at the player.
TEST_F(SoundHooksInGame, APowerupsAuraSoundsItsEndWhenThePowerupWearsOff) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    Project<IPlayerCoreFacade>().Stats().PickupPowerup(true, false);
    Run(1.0F);
    EXPECT_TRUE(Records("Sound powerupEnd").empty());
    Run(29.5F);
    const std::vector<engine::SoundRecord> ends = Records("Sound powerupEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].mode, engine::SoundMode::AtPosition);
    EXPECT_LT(Flat(ends[0].position, player->transform()->Position()), 1.0F);
}

// The camp's purchase confirmation sounds every result, whichever set-up it came from, while
// each result goes only to the callback of the purchase it ends; the dialog closes either way.
TEST_F(SoundHooksInGame, ThePurchaseConfirmationSoundsEveryResultAndEachGoesToItsOwnPurchase) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    auto* purchase = SceneUi().GetDialog<PurchaseConfirmationDialog>();
    ASSERT_NE(purchase, nullptr);
    std::vector<std::pair<int, PurchaseResult>> done;
    const auto purchaseNumber = [&](int number) {
        return [&done, number](PurchaseResult result) { done.emplace_back(number, result); };
    };

    purchase->Setup(ShopConfirmationData(PurchaseData{}), purchaseNumber(1));
    Run(0.5F);
    ASSERT_TRUE(purchase->IsActive());
    purchase->PurchaseClicked(PurchaseResult::NotEnoughHardCurrency);
    Run(0.5F);
    EXPECT_FALSE(purchase->IsActive());
    purchase->Setup(ShopConfirmationData(PurchaseData{}), purchaseNumber(2));
    Run(0.5F);
    purchase->PurchaseClicked(PurchaseResult::Success);
    Run(0.5F);
    purchase->PurchaseClicked(PurchaseResult::NetworkError);

    EXPECT_EQ(done, (std::vector<std::pair<int, PurchaseResult>>{
                        {1, PurchaseResult::NotEnoughHardCurrency}, {2, PurchaseResult::Success}}));
    const std::vector<engine::SoundRecord> fails = Records("Sound purchaseFail");
    const std::vector<engine::SoundRecord> successes = Records("Sound purchaseSuccess");
    ASSERT_EQ(fails.size(), 2u);
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(fails[0].mode, engine::SoundMode::Flat);
    EXPECT_EQ(successes[0].mode, engine::SoundMode::Flat);
}

// A purchase whose answer sets up the next one leaves that one open and waiting for its own.
TEST_F(SoundHooksInGame, APurchaseSetUpFromTheLastOnesAnswerStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    auto* purchase = SceneUi().GetDialog<PurchaseConfirmationDialog>();
    ASSERT_NE(purchase, nullptr);
    std::vector<int> done;
    const ShopConfirmationData coins{PurchaseData{}};
    purchase->Setup(coins, [&done, &coins, purchase](PurchaseResult) {
        done.push_back(1);
        purchase->Setup(coins, [&done](PurchaseResult) { done.push_back(2); });
    });
    Run(0.5F);
    purchase->PurchaseClicked(PurchaseResult::Success);
    Run(0.5F);
    EXPECT_TRUE(purchase->IsActive());
    EXPECT_EQ(done, std::vector<int>{1});
    purchase->PurchaseClicked(PurchaseResult::Success);
    Run(0.5F);
    EXPECT_FALSE(purchase->IsActive());
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
}

// The camp's map sounds each zoom step flat.
TEST_F(SoundHooksInGame, TheCampMapSoundsItsZoom) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    auto* map = SceneUi().GetDialog<MapDialog>();
    ASSERT_NE(map, nullptr);
    map->Open();
    Run(0.6F);  // the opening zoom sounds its own steps
    const std::size_t opening = Records("Sound mapZoomAdjust").size();
    map->OnZoomAdjust.Raise();
    map->OnZoomAdjust.Raise();
    const std::vector<engine::SoundRecord> zooms = Records("Sound mapZoomAdjust");
    ASSERT_EQ(zooms.size(), opening + 2u);
    EXPECT_EQ(zooms.back().mode, engine::SoundMode::Flat);
}

}  // namespace
}  // namespace game
