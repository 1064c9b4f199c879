/*
 * Implements the recording doubles, and builds and tears down the rig that binds them into a scene
 * container. Several doubles write short text entries to one shared journal, and InOrder then
 * checks that the expected steps appear there in sequence. Zones and Arena answer from a single
 * configured zone, while Builder runs the stored callback inside Build. RunRig binds the doubles,
 * builds the container and passes its instantiator to the provider; its destructor clears the
 * world before the container goes.
 */
#include "tests/flow/states/RunRig.h"

namespace game::states_test {

::testing::AssertionResult InOrder(const Journal& journal, const std::vector<std::string>& steps) {
    // Both the number of steps matched so far and the index of the next one wanted. With steps a,
    // b, c and a journal of a, c, b it ends at 2, and the failure names c.
    std::size_t at = 0;
    for (const std::string& entry : journal) {
        // An entry advances by at most one step, so a step listed twice needs two entries. The
        // size test comes first because entries may follow the last matched step, when steps[at]
        // would be out of range.
        if (at < steps.size() && entry == steps[at]) {
            ++at;
        }
    }
    // An empty list of steps passes on any journal.
    if (at == steps.size()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "missing or out of order: \"" << steps[at] << "\"";
}

Zones::Zones(Journal& journal) : Recorder(journal) {
    auto config = std::make_shared<ExpeditionZoneConfigEditor>();
    // The default member initializers have already run, so zone holds its value here.
    config->ZoneName = zone;
    config->Levels.resize(2);
    zoneConfig = config;
}

Zones::~Zones() = default;

void Zones::SetCurrentZoneAndLevel(Zone z, int level, ExpeditionType type) {
    currentZone = z;
    currentLevel = level;
    currentType = type;
    Write("current " + EnumText(z) + " level " + std::to_string(level));
}

Zones::LevelConfig Zones::GetZoneLevelConfig(Zone z, int level) {
    // Negative levels are refused before the cast to size_t could turn them into huge indexes.
    // With the two levels made by the constructor, 0 and 1 pass and 2 gives null.
    if (z != zone || level < 0 || level >= static_cast<int>(zoneConfig->Levels.size())) {
        return nullptr;
    }
    // Points into the Levels vector, so resizing Levels can leave the pointer dangling.
    return &zoneConfig->Levels[static_cast<std::size_t>(level)];
}

std::uint32_t Zones::GetSeedFor(Zone z, int level, int attempts) const {
    return ExpeditionSeedFor(static_cast<int>(z), level, attempts);
}

Builder::~Builder() = default;

IExpeditionBuilder& Builder::SetLevelIndex(int level) {
    Write("builder level " + std::to_string(level));
    return *this;
}

IExpeditionBuilder& Builder::SetGeneratingSeed(std::uint32_t seed) {
    Write("builder seed " + std::to_string(seed));
    return *this;
}

IExpeditionBuilder& Builder::OnChunksGenerated(std::function<void()> callback) {
    // Keeps one callback: a second call replaces the first.
    chunksGenerated = std::move(callback);
    return *this;
}

engine::Task<void> Builder::Build() {
    if (!failure.empty()) {
        // Thrown from the call itself, not through the returned task, and before the journal
        // entry, so a failed build leaves no "build" line and runs no callback.
        throw std::runtime_error(failure);
    }
    Write("build");
    // Runs before Build returns, so entries the callback writes come after "build".
    // OnChunksGenerated must have been given a callback first, as calling an empty std::function
    // throws std::bad_function_call.
    chunksGenerated();
    return engine::CompletedTask();
}

engine::Task<engine::GameObject*> Builder::BuildBossFight(std::shared_ptr<const BossLevelConfig>,
                                                          ExpeditionZoneName zone) {
    // The failure text plays no part here; it stops Build only.
    Write("arena built in " + EnumText(zone));
    return engine::Task<engine::GameObject*>::FromResult(arena);
}

Progress::Progress(Journal& journal, engine::IInstantiator& instantiator)
    : Recorder(journal), instantiator_(instantiator) {}

Progress::~Progress() = default;

void Progress::UseStrategy(std::unique_ptr<IExpeditionProgressStrategy> strategy) {
    // The kind has to be read before the move below empties the pointer. Whatever is not a
    // BossExpeditionStrategy is written as "regular".
    Write(std::string(dynamic_cast<BossExpeditionStrategy*>(strategy.get()) ? "boss" : "regular") +
          " strategy");
    // Destroys the strategy held before, so references taken earlier from Strategy() end here.
    strategy_ = std::move(strategy);
}

Tracker::~Tracker() = default;

void Tracker::Add(const std::vector<ResourceInfo>& saved) {
    for (const ResourceInfo& info : saved) {
        // Amounts are not merged: two records of 5 and 3 under one key stay two entries. A record
        // with no Key takes the fallback name instead of being skipped.
        resources.emplace_back(info.Key.value_or(""), info.Amount);
    }
}

void Tracker::Add(const std::vector<Equipment>& saved) {
    // The range must not come from this same vector, which insert does not allow.
    equipment.insert(equipment.end(), saved.begin(), saved.end());
}

Player::~Player() = default;

void Player::SendExpeditionStart(const ExpeditionLevelSaveData& level, const game::Equipment*) {
    Write("expedition start sent for attempt " + std::to_string(level.attemptsCount));
}

void Player::SendBossFightStarted(const BossFightStartedData& data) {
    // Kept whole for checks on its fields and not written to the journal, so InOrder cannot see
    // it.
    started.push_back(data);
}

void Player::SendBossFightFinished(const BossFightFinishedData& data) {
    finished.push_back(data);
}

void Player::SetStrategy(ReviveStrategy strategy) {
    // The entry holds the enumerator's number, so reordering ReviveStrategy would change the
    // expected text.
    Write("revive strategy " + std::to_string(static_cast<int>(strategy)));
}

Boss::~Boss() = default;

Arena::Arena() {
    auto config = std::make_shared<BossLevelConfig>();
    config->zoneName = ExpeditionZoneName::ShoppingMall;
    config->enemyType = EnemyType::HotelBoss;
    bossLevelConfig = config;
}

Arena::~Arena() = default;

engine::Task<bool> Arena::IsZoneHasBoss(ExpeditionZoneName) {
    return engine::Task<bool>::FromResult(true);
}

engine::Task<std::shared_ptr<const BossLevelConfig>> Arena::GetBossLevelConfig(
    EnemyType, engine::CancellationToken) {
    return engine::Task<std::shared_ptr<const BossLevelConfig>>::FromResult(nullptr);
}

engine::Task<std::shared_ptr<const BossLevelConfig>> Arena::GetBossLevelConfig(
    ExpeditionZoneName zone) {
    // The null test lets a test clear bossLevelConfig to get a zone without a configuration. The
    // zone is compared with the configuration's own zoneName, so changing that field moves the
    // arena.
    return engine::Task<std::shared_ptr<const BossLevelConfig>>::FromResult(
        bossLevelConfig && bossLevelConfig->zoneName == zone ? bossLevelConfig : nullptr);
}

engine::Task<BossLevelConfigs> Arena::GetBossLevelsConfigs(engine::CancellationToken) {
    return engine::Task<BossLevelConfigs>::FromResult({});
}

engine::Task<int> Arena::GetUnlockedDifficultiesAmount(ExpeditionZoneName) {
    return engine::Task<int>::FromResult(0);
}

engine::Task<BossStatistics> Arena::GetBossStatistics(ExpeditionZoneName) {
    throw std::logic_error("unused");
}

std::vector<const IEnemy*> Arena::GetBossEnemies() {
    std::vector<const IEnemy*> list;
    for (const Boss& boss : bosses) {
        // Dead bosses are listed too. The pointers refer to elements of bosses and last only until
        // that vector reallocates or drops them.
        list.push_back(&boss);
    }
    return list;
}

ActorEnemy* Arena::GetClosestEnemyTo(const engine::Vector3&, std::span<ActorEnemy* const>) {
    return nullptr;
}

RunDialogs::RunDialogs(engine::World& world, Journal& journal)
    : Dialogs(*world.CreateGameObject("RunCanvas")->AddComponent<engine::Canvas>(), journal),
      journal_(journal) {
    gameplay = world.CreateGameObject("ExpeditionGameplayDialog")
                   ->AddComponent<ExpeditionGameplayDialog>();
    panButton = world.CreateGameObject("PanButton")->AddComponent<Button>();
    // The dialog and panButton share one Button, so a test can reach it through either.
    gameplay->showNearestObjectiveButton = panButton;
    result =
        world.CreateGameObject("ExpeditionResultDialog")->AddComponent<ExpeditionResultDialog>();
    stayButton = world.CreateGameObject("StayButton")->AddComponent<Button>();
    result->closeButton = stayButton;
    Register(*gameplay);
    Register(*result);
}

RunDialogs::~RunDialogs() = default;

void RunDialogs::OpenDialog(std::type_index type, Callback callBack) {
    // The gameplay dialog is only journalled: the base manager is not told and callBack is dropped
    // without being called. Other dialogs take the base path.
    if (type == typeid(ExpeditionGameplayDialog)) {
        journal_.push_back("open ExpeditionGameplayDialog");
        return;
    }
    Dialogs::OpenDialog(type, std::move(callBack));
}

void RunDialogs::CloseDialog(std::type_index type, Callback callBack) {
    if (type == typeid(ExpeditionGameplayDialog)) {
        journal_.push_back("close ExpeditionGameplayDialog");
        return;
    }
    Dialogs::CloseDialog(type, std::move(callBack));
}

RunRig::RunRig() {
    auto& c = *scene;
    c.Bind<IZonesFacade>().To<Zones>().FromInstance(zones);
    c.Bind<IExpeditionBuilder>().To<Builder>().FromInstance(builder);
    c.Bind<IExpeditionProgress>().To<Progress>().FromInstance(progressService);
    // One Player answers all five contracts, so what is recorded through one can be read beside
    // the others.
    c.Bind<IAnalyticsService, IPlayerCoreFacade, IPlayerGameplayFacade, IResourceHandleService,
           INpcService>()
        .To<Player>()
        .FromInstance(player);
    c.Bind<IBossFacade, IEnemyFacade>().To<Arena>().FromInstance(arena);
    c.Bind<IUIManager>().To<RunDialogs>().FromInstance(runDialogs);
    c.Bind<ICoroutineRunner>().To<CoroutineRunner>().FromInstance(*runner);
    c.Build();
    provider.SetInstantiator(c.Instantiator(), {});
}

RunRig::~RunRig() {
    // The doubles and the container still exist while the objects are destroyed, since members
    // outlive the destructor body.
    test_support::DestroyAllObjects(engineWorld);
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    // Left to member order, the container would go last, because it is declared first. Resetting
    // it here ends it while the doubles bound in it are still alive.
    scene.reset();
}

void RunRig::FinishExpeditionLoad() {
    FinishSceneChange("Expedition", MapType::Expedition);
}

std::shared_ptr<ExpeditionsSaveData> RunRig::Expeditions() {
    return saves.LoadData<ExpeditionsSaveData>();
}

}  // namespace game::states_test
