/*
 * Assembles the progress rig and supplies the out-of-line parts of its doubles. The doubles that
 * drive a run update their own state before raising an event, so that listeners querying them from
 * the callback see the new state. Accessors with no meaningful answer throw, which makes an
 * unexpected call visible.
 */
#include "tests/expeditions/progress/ProgressRig.h"

namespace progress_test {

FakeChallenges::~FakeChallenges() = default;

FakeEncounter::FakeEncounter(std::string guid) : guid_(std::move(guid)) {}

FakeEncounter::~FakeEncounter() = default;

FakeNpcs::~FakeNpcs() = default;

bool FakeNpcs::IsNpcSaved(const std::string& guid) {
    return std::ranges::find(saved, guid) != saved.end();
}

// The guid is stored before the event is raised, so a listener that asks IsNpcSaved during the
// callback gets true.
void FakeNpcs::Save(const std::string& guid) {
    saved.push_back(guid);
    npcSaved.Raise(guid);
}

FakeEnemy::FakeEnemy(bool boss, EnemyType type) : boss_(boss), type_(type) {}

FakeEnemy::~FakeEnemy() = default;

FakeEnemies::~FakeEnemies() = default;

// Does not look at whether the enemy is still alive, so each call raises one more death.
void FakeEnemies::Kill(FakeEnemy& enemy) {
    enemy.alive = false;
    death.Raise(enemy);
}

FakeEnemies::NoServices::~NoServices() = default;

// Hands back an already finished task holding null, so awaiting code continues at once without an
// enemy.
engine::Task<ActorEnemy*> FakeEnemies::NoServices::SpawnEnemy(EnemyType, engine::Vector3, int,
                                                              engine::CancellationToken) {
    return engine::Task<ActorEnemy*>::FromResult(nullptr);
}

engine::Task<ActorEnemy*> FakeEnemies::NoServices::TakeEnemy(EnemyType, int, engine::Vector3,
                                                             engine::CancellationToken) {
    return engine::Task<ActorEnemy*>::FromResult(nullptr);
}

FakeEnemies::EventsOnlyRegistry::~EventsOnlyRegistry() = default;

FakeBosses::~FakeBosses() = default;

IBossFightCalculatorService& FakeBosses::Calculator() {
    throw std::logic_error("no boss numbers here");
}

IBossRewardsService& FakeBosses::Rewards() {
    throw std::logic_error("no boss rewards here");
}

FakePlayer::~FakePlayer() = default;

FakePlayerFacade::~FakePlayerFacade() = default;

IPlayerCombatService& FakePlayerFacade::Combat() {
    throw std::logic_error("unused");
}

IPlayerExpeditionService& FakePlayerFacade::Expedition() {
    throw std::logic_error("unused");
}

IPlayerSpawnerService& FakePlayerFacade::Spawner() {
    throw std::logic_error("unused");
}

IPlayerReviveService& FakePlayerFacade::Reviving() {
    throw std::logic_error("unused");
}

// Starting the rig in the initializer list yields the zones reference, which worldObjects needs
// next. This relies on the members being declared in that same order.
ProgressRig::ProgressRig() : zones(rig.Start()), worldObjects(rig.saves, zones) {
    container.Bind<INpcService>().To<FakeNpcs>().FromInstance(npcs);
    container.Bind<IEnemyFacade>().To<FakeEnemies>().FromInstance(enemies);
    container.Bind<IBossFacade>().To<FakeBosses>().FromInstance(bosses);
    // The bindings have to be in place before Build, and the instantiator is taken from the built
    // container.
    container.Build();
    instantiators = std::make_unique<InstantiatorProvider>(container.Instantiator());
    // The current level is chosen before the progress object exists, so from its construction on
    // there is a level record to work with.
    zones.SetCurrentZoneAndLevel(ExpeditionZoneName::VacationDistrict, 2,
                                 ExpeditionType::Expedition);
    progress = std::make_unique<ExpeditionProgress>(inventory, zones, worldObjects, challenges,
                                                    npcs, enemies, *instantiators, players,
                                                    rig.saves, rig.assets);
    progress->Initialize();
}

ProgressRig::~ProgressRig() {
    // The destructor body runs before any member is destroyed, so the doubles are still there for
    // Dispose. A test may have disposed the run itself, so Dispose has to tolerate a second call.
    progress->Dispose();
}

// Looks the record up on each call, so it follows a test that switches the zone or level.
ExpeditionLevelSaveData& ProgressRig::Record() {
    return zones.GetCurrentLevelSaveData();
}

}  // namespace progress_test
