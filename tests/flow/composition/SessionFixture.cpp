/*
 * Builds one whole session over a fresh save folder, records the states it enters and offers
 * helpers that bring it to a known point. The engine's time, application and task runners are
 * shared by the process, so the constructor resets clocks and the destructor clears leftover work.
 * A hub save has to be stored before the session starts, the order CampPlayerAt follows.
 */
#include "tests/flow/composition/SessionFixture.h"

#include "tests/flow/composition/SpawnedPlayer.h"

#include "engine/audio/AudioClock.h"
#include "tests/engine/storage/TempFolder.h"

namespace game::session_test {

Session::Session(const std::filesystem::path& dataFolder, std::optional<LocalAdScript> adScript) {
    engine::Time::ResetForTests();
    engine::Application::ResetForTests();
    // The music's section times are compared exactly: they must not depend on how long the
    // suites before this one played.
    engine::AudioClock::ResetForTests();
    folder = MakeFreshFolder("ashcamp-session-");
    PlatformOptions options = ShippedSessionOptions(folder);
    options.dataFolder = dataFolder;
    options.adScript = std::move(adScript);
    session = std::make_unique<GameSession>(options);
    // Subscribed before anything starts the session, so states also holds the first state a run
    // enters.
    entered = engine::ScopedSubscription(
        session->OnStateEntered, [this](const std::string& state) { states.push_back(state); });
}

Session::~Session() {
    // The subscription points into the session and its callback into this fixture, so it is
    // dropped while both still exist.
    entered.Reset();
    session.reset();
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Application::ResetForTests();
    std::filesystem::remove_all(folder);
}

std::string Session::Errors() const {
    std::string errors;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Error) {
            errors += entry.message + "\n";
        }
    }
    return errors;
}

void Session::StoreHubPlayer(const std::vector<std::string>& campCompleted) {
    GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    record.mapsData[MapType::CampHub].completedObjectives = campCompleted;
    engine::WriteBatch batch;
    // The whole record is written under one key, so a second call replaces the first player
    // instead of adding to it.
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
}

bool Session::RunUntilState(const std::string& state) {
    // At most 600 steps of 1/60 s, or 10 seconds of game time; false means the state was not
    // active by then.
    return session->RunUntil([&] { return session->ActiveStateName() == state; }, 600,
                             1.0F / 60.0F);
}

PlayerBehaviour* Session::CampPlayerAt(const engine::Vector3& at, int health) {
    StoreHubPlayer();
    session->Start();
    if (!RunUntilState("HarvestingState")) {
        return nullptr;
    }
    PlayerBehaviour* player = SpawnedPlayerAt(*session->Project(), at);
    // Health is set only on a player that spawned; otherwise the null goes back for the caller to
    // check.
    if (player != nullptr) {
        player->InitHealth(health);
    }
    return player;
}

IUIManager& Session::SceneUi() {
    IUIManager* manager = Project<UIManagerProvider>().UIManager;
    if (manager == nullptr || manager->Canvas() == nullptr) {
        throw std::logic_error("the current scene has no UI manager with a canvas");
    }
    return *manager;
}

std::string Session::LanguageLabel() {
    for (LocalizedText* label :
         SceneUi().Canvas()->gameObject()->GetComponentsInChildren<LocalizedText>(true)) {
        if (label->Key() == "LANGUAGE") {
            return label->GetComponent<engine::Text>()->GetText();
        }
    }
    // A visible placeholder makes a text comparison fail with a readable message when no label has
    // the key.
    return "<no label>";
}

}  // namespace game::session_test
