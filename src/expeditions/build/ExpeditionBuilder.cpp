/*
 * Builds the expedition scene from a zone, a level and a seed given through the chained setters,
 * then Build picks the boss or the regular path by the current zone type. The regular path makes
 * the truck and chunks, readies the spawners, starts the first wave and ends with the truck's
 * arrival, or with a direct player spawn if there is no truck. Both paths share the generator's
 * parent, the navigation service and the player spawner. The setters must not be called while a
 * build runs, since zone_ and level_ are read again after its awaits.
 */
#include "expeditions/build/ExpeditionBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/build/EnemyWaves.h"
#include "expeditions/build/IExpeditionsFactory.h"
#include "expeditions/build/LevelObjectsPlacement.h"
#include "expeditions/generation/IExpeditionLocationGenerator.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/run/ExpeditionReferences.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/debug/DebugTabExpeditions.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/gameplay/ExpeditionSpawnStrategy.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"
#include "world/chests/IWorldChestFactory.h"

namespace game {

namespace {

constexpr const char* kLog = "[ExpeditionBuilder] ";

// Sorting by guid gives the waves a starting order that does not depend on how the world lists its
// objects; spawners with equal guids keep the order they were found in.
std::vector<IActorSpawner*> SpawnersByGuid(const engine::World& world) {
    std::vector<EnemySpawner2*> found = world.FindObjectsOfType<EnemySpawner2>(false);
    std::stable_sort(
        found.begin(), found.end(),
        [](const EnemySpawner2* a, const EnemySpawner2* b) { return a->guid < b->guid; });
    return {found.begin(), found.end()};
}

}  // namespace

ExpeditionBuilder::ExpeditionBuilder(IExpeditionLocationGenerator& generator,
                                     IExpeditionsFactory& factory, IItemsFactory& itemsFactory,
                                     IExpeditionProgress& progress, IChallengesFacade& challenges,
                                     ExpeditionReferences& references, IConfigsService& configs,
                                     IZonesFacade& zones, IEnemyFacade& enemyFacade,
                                     INavigationService& navigation, IBossFacade& bossFacade,
                                     IPlayerGameplayFacade& playerGameplay,
                                     IWorldChestFactory& chestFactory, IInputService& input,
                                     IAssets& assets, engine::World& world)
    : generator_(generator),
      factory_(factory),
      itemsFactory_(itemsFactory),
      progress_(progress),
      challenges_(challenges),
      references_(references),
      configs_(configs),
      zones_(zones),
      enemyFacade_(enemyFacade),
      navigation_(navigation),
      bossFacade_(bossFacade),
      playerGameplay_(playerGameplay),
      chestFactory_(chestFactory),
      input_(input),
      assets_(assets),
      world_(world),
      waves_(std::make_shared<EnemyWaves>(progress, enemyFacade)) {}

// A wave that still waits or spawns holds its own share of waves_ and can outlive the builder, so
// dropping the pointer would not end it. Stopping twice, here and in Dispose, changes nothing.
ExpeditionBuilder::~ExpeditionBuilder() {
    waves_->Stop();
}

// The zone type is read once here, so it has to be settled before this call. In a boss fight no
// death handler is attached and deaths start no waves.
void ExpeditionBuilder::Initialize() {
    if (zones_.GetCurrentType() == ExpeditionType::BossFight) {
        return;
    }
    enemyDeath_ = engine::ScopedSubscription(enemyFacade_.Combat().OnEnemyDeath(),
                                             [this](IEnemy&) { waves_->HandleEnemyDeath(); });
}

void ExpeditionBuilder::Dispose() {
    // The handler captures this builder, so it is detached before the waves are stopped.
    enemyDeath_ = engine::ScopedSubscription();
    waves_->Stop();
}

IExpeditionBuilder& ExpeditionBuilder::SetZoneConfig(
    std::shared_ptr<const ExpeditionZoneConfigEditor> zone) {
    zone_ = std::move(zone);
    return *this;
}

// The index plays no part here; the level is the one given to SetLevelConfig.
IExpeditionBuilder& ExpeditionBuilder::SetLevelIndex(int) {
    return *this;
}

// The pointer is kept without ownership, so the level must outlive the build. Progress is set up
// at once, before anything is built.
IExpeditionBuilder& ExpeditionBuilder::SetLevelConfig(const ExpeditionLevelConfigEditor* level) {
    level_ = level;
    progress_.Setup(level);
    return *this;
}

// Feeds the chunk layout, the equipment chests and the unique items. The truck's stop and the
// order of spawners in a wave are drawn from engine::Random instead.
IExpeditionBuilder& ExpeditionBuilder::SetGeneratingSeed(std::uint32_t seed) {
    seed_ = seed;
    return *this;
}

IExpeditionBuilder& ExpeditionBuilder::OnChunksGenerated(std::function<void()> callback) {
    chunksGenerated_ = std::move(callback);
    return *this;
}

std::string ExpeditionBuilder::LevelName() const {
    std::string name = zone_ != nullptr ? zone_->DisplayName : std::string("no zone");
    if (zone_ != nullptr && level_ != nullptr) {
        for (std::size_t i = 0; i < zone_->Levels.size(); ++i) {
            // Matched by address, not by content: a copy of the level would find no match and the
            // name would stay that of the zone alone. The number counts from 0, so the first level
            // reads "level 0".
            if (&zone_->Levels[i] == level_) {
                name += " level " + std::to_string(i);
            }
        }
    }
    return name;
}

// Needs SetZoneConfig first and, for a regular level, SetLevelConfig too; otherwise it ends in a
// logic_error. A boss zone without a level configuration ends in a runtime_error.
engine::Task<void> ExpeditionBuilder::Build() {
    if (zone_ == nullptr) {
        throw std::logic_error("ExpeditionBuilder: Build without a zone configuration");
    }
    if (zones_.GetCurrentType() == ExpeditionType::BossFight) {
        const std::shared_ptr<const BossLevelConfig> bossLevel =
            co_await bossFacade_.Configs().GetBossLevelConfig(zone_->ZoneName);
        if (bossLevel == nullptr) {
            throw std::runtime_error("ExpeditionBuilder: the zone " + zone_->DisplayName +
                                     " has no boss level configuration");
        }
        co_await BuildBossFight(bossLevel, zone_->ZoneName);
    } else {
        co_await BuildRegular();
    }
    // Reached only when the chosen path finished without an exception, so a failed build does not
    // count for the challenge. The callback is dropped here, which means the next build needs its
    // own.
    challenges_.IncreaseTrigger(ChallengeTrigger::Load_Expedition, 1);
    chunksGenerated_ = nullptr;
}

// The order matters: chunks and ground exist before spawners are cached and gathered, and the
// spawners and enemy level are set before the first wave asks for them. The respawn strategy is in
// place before StartArrival, which may spawn the player straight away.
engine::Task<void> ExpeditionBuilder::BuildRegular() {
    if (level_ == nullptr) {
        throw std::logic_error("ExpeditionBuilder: Build without a level configuration");
    }
    co_await CreateTruck();
    co_await GenerateChunks();
    enemyFacade_.Spawning().CacheEnemySpawners();
    // Not awaited, so the rest of the build goes on while the rescan may still be running; the
    // boss path does wait for its own.
    navigation_.GlobalRescan().Forget();
    co_await PlaceEquipmentChests(world_, *level_, seed_,
                                  configs_.RemoteGameConfig().enableGambleExpeditionChest,
                                  chestFactory_);
    progress_.Refresh();
    const int debugLevel = DebugTabExpeditions::DebugEnemyLevel;
    // A debug level of 1 or more wins over the configuration: 0 leaves the level's own value, 7
    // makes it 7.
    enemyFacade_.SetEnemyLevel(debugLevel >= 1 ? debugLevel : level_->enemyLevel);
    // Has to precede StartFirstWave: with no spawners set, SpawnWave logs an error and spawns
    // nothing.
    waves_->SetSpawners(SpawnersByGuid(world_));
    PlaceUniqueItems(world_, *level_, seed_, itemsFactory_, assets_, LevelName());
    StartFirstWave();
    SetCameraBounds();
    playerGameplay_.Spawner().SetStrategy<ExpeditionSpawnStrategy>(
        engine::ExtraArgs::Of(zone_->PlayerSpawnPoint));
    StartArrival();
}

// Neither an empty point list nor a missing truck stops the build. Both are logged and set no
// reference, and StartArrival then looks for the truck and falls back to a plain spawn if it finds
// none.
engine::Task<void> ExpeditionBuilder::CreateTruck() {
    std::vector<engine::Vector3> points = zone_->ArriveTruckSpawnPoints;
    if (points.empty()) {
        engine::log::Error("Spawn points list is empty");
        co_return;
    }
    // Where the truck stops need not repeat from the seed.
    const engine::Vector3 point =
        points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
    ExpeditionArriveTruck* truck = co_await factory_.CreateExpeditionArriveTruck();
    if (truck == nullptr) {
        engine::log::Error(std::string(kLog) + "The truck could not be made");
        co_return;
    }
    // The factory makes the truck at the origin, so the drawn point is applied here.
    truck->transform()->SetPosition(point);
    references_.ExpeditionArriveTruck = truck->gameObject();
}

engine::Task<void> ExpeditionBuilder::GenerateChunks() {
    generator_.CleanUp();
    // The load takes this list by reference, so it has to stay in place until the load is done;
    // zone_ keeps the zone alive meanwhile.
    const ChunkReferences& primary = zone_->PrimaryChunksFor(*level_);
    engine::Task<ChunkTemplates> primaryLoad = factory_.LoadExpeditionChunksPrefabs(primary);
    engine::Task<ChunkTemplates> secondaryLoad =
        factory_.LoadExpeditionChunksPrefabs(zone_->SecondaryChunks);
    engine::Task<ChunkTemplates> oneByOneLoad =
        factory_.LoadExpeditionChunksPrefabs(zone_->OneByOneChunks);
    engine::Task<ChunkTemplates> specialLoad =
        factory_.LoadExpeditionChunksPrefabs(level_->specialChunksReferences);
    engine::Task<engine::GameObject*> ground = factory_.CreateGround(*zone_, generator_.Parent());
    // Results are read only after all five tasks are done. The ground's result is not looked at,
    // since a zone may have none.
    co_await engine::WhenAll(primaryLoad, secondaryLoad, oneByOneLoad, specialLoad, ground);
    // The arguments do not follow the order of the loads above: special comes second here. All
    // four have the same type, so the compiler would not notice a swap.
    generator_.Generate(seed_, primaryLoad.Result(), specialLoad.Result(), secondaryLoad.Result(),
                        oneByOneLoad.Result(), false);
    if (chunksGenerated_) {
        chunksGenerated_();
    }
}

// With the kill objective already met, nothing is paused and no wave starts.
void ExpeditionBuilder::StartFirstWave() {
    if (progress_.IsEnemyKillsObjectiveCompleted()) {
        return;
    }
    // The enemies already here wait for the player; the wave's own come after this.
    enemyFacade_.Combat().PauseAllCombat(true);
    enemyFacade_.Combat().PauseAllNavigation(false);
    waves_->SpawnWave().Forget();
}

void ExpeditionBuilder::SetCameraBounds() const {
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    if (camera == nullptr) {
        engine::log::Error(std::string(kLog) + "No game camera to bound");
        return;
    }
    camera->SetBounds(zone_->cameraMinX, zone_->cameraMaxX, zone_->cameraMinZ, zone_->cameraMaxZ);
}

// The truck is found through the shared references, where CreateTruck left it. The fallback must
// do two things itself: spawn the player and lift the combat pause that StartFirstWave set.
void ExpeditionBuilder::StartArrival() {
    engine::GameObject* truckObject = references_.ExpeditionArriveTruck.Get();
    ExpeditionArriveTruck* truck =
        truckObject != nullptr ? truckObject->GetComponent<ExpeditionArriveTruck>() : nullptr;
    if (truck != nullptr) {
        truck->StartAnimation();
        return;
    }
    engine::log::Error(std::string(kLog) + LevelName() +
                       ": no arrival truck, the player starts at the zone's spawn point");
    playerGameplay_.Spawner().SpawnAt(zone_->PlayerSpawnPoint);
    ResumeNextFrame(lifetime_.Watch(), enemyFacade_, input_).Forget();
}

// Does nothing unless both the camera and the player exist, so it is called after the player's
// spawn.
void ExpeditionBuilder::TeleportCameraToPlayer() {
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (camera != nullptr && player != nullptr) {
        camera->SetFollowTarget(*player->transform(), player->cameraFollowTargetConfig.Get(), false,
                                true, true);
    }
}

// Static, with its collaborators passed in, so that nothing is read through the builder after the
// wait. The scene may be gone by the next frame, hence the check of the watch before either
// reference is touched.
engine::Task<void> ExpeditionBuilder::ResumeNextFrame(engine::LifetimeWatch alive,
                                                      IEnemyFacade& enemyFacade,
                                                      IInputService& input) {
    co_await engine::NextFrame();
    if (alive.Expired()) {
        co_return;
    }
    enemyFacade.Combat().PauseAllCombat(false);
    enemyFacade.Combat().PauseAllNavigation(false);
    input.Toggle(true);
}

// Can be called directly as well as through Build, so it checks the configuration itself. Returns
// the arena, which is null when its template is missing; the remaining steps run in that case too.
engine::Task<engine::GameObject*> ExpeditionBuilder::BuildBossFight(
    std::shared_ptr<const BossLevelConfig> bossLevelConfig, ExpeditionZoneName zoneName) {
    if (bossLevelConfig == nullptr) {
        throw std::logic_error("ExpeditionBuilder: a boss fight without its level configuration");
    }
    enemyFacade_.SetLastExpeditionEnemyLevel(zoneName);
    engine::GameObject* arena =
        co_await factory_.CreateEncounterWorld(*bossLevelConfig, zoneName, generator_.Parent());
    // An arena with a graph of its own is where paths are found from now on (it woke last), so
    // the rescans scan it rather than the level's.
    if (auto* graph = arena != nullptr ? arena->GetComponentInChildren<engine::NavigationSystem>()
                                       : nullptr) {
        navigation_.SetAstarPath(graph);
    }
    // Awaited, unlike in the regular build, so the spawners are cached and the player placed only
    // once the rescan is done.
    co_await navigation_.GlobalRescan();
    enemyFacade_.Spawning().CacheEnemySpawners();
    // Two separate points: the strategy gets the one for respawns, while the call below places the
    // player for the start of the fight.
    playerGameplay_.Spawner().SetStrategy<ExpeditionSpawnStrategy>(
        engine::ExtraArgs::Of(bossLevelConfig->playerRespawnPoint));
    playerGameplay_.Spawner().SpawnAt(bossLevelConfig->playerSpawnPoint);
    TeleportCameraToPlayer();
    co_return arena;
}

}  // namespace game
