#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/flow/scenes/NamedComponent.h"

namespace game {
class GameSaveDataV2;
}

namespace game::session_test {

// Suites before this one may leave continuations behind; this runs before the session starts.
struct QuietRunner {
    QuietRunner();
};

// A running game in which the test spawns the scene's player on a wide ground and
// moves it around by whole frames.
class HubStage : private QuietRunner, public Session {
protected:
    static constexpr float kFrame = 1.0F / 60.0F;

    HubStage() = default;
    // Over a copy of the shipped data that the test has edited.
    explicit HubStage(const std::filesystem::path& dataFolder,
                      std::optional<LocalAdScript> adScript = {})
        : Session(dataFolder, std::move(adScript)) {}
    ~HubStage() override;

    // Every save record stored at its defaults, the progress of a player past the first lessons
    // (level 3), as local save passes require.
    void StorePlayerPastTheLessons();
    // As StorePlayerPastTheLessons with that progress added to the main record, then the game
    // started into hub play.
    void StartPastTheLessons(const std::function<void(GameSaveDataV2&)>& progress);
    // One local save pass, waited for.
    void SaveAndWait();
    // A local save pass, then the game rebooted back into hub play.
    void SaveAndReboot();
    // The hub from a fresh save with those camp objectives completed, in its harvesting state
    // with the scene's own player.
    void Boot(const std::vector<std::string>& completed);
    // A save pass, then the same save folder in a new run.
    void Reboot();
    // The same save folder in a new run, as the last run left it stored.
    void StartAgain();
    // As StartAgain, into that state of the game.
    void StartAgainInto(const std::string& state);
    // The running game loads the hub scene of that name into hub play, as the game loads a hub.
    void EnterHubScene(const std::string& scene);
    // The player standing at `at` after ten frames.
    void PlacePlayer(const engine::Vector3& at);
    void Frames(int count);
    void Stand(const engine::Vector3& at);
    // As a player starts the yard's fight: its popup, stood at, starts "YardDefendZone", and the
    // player steps into the zone at `inside`, which begins the yard's waves.
    void HoldTheYard(const engine::Vector3& inside);
    // The scene's component of type T on the object of that name, inactive ones included.
    template <typename T>
    T* Named(const std::string& name) {
        return NamedComponent<T>(session->World(), name);
    }
    // A default copy of every save record in the save folder, so save passes run.
    void StoreEveryRecord();
    // How often the sound event of that key started.
    int Played(const std::string& key);
    // The scene's errors, one line each, but the session's own: its server serves no remote
    // configuration.
    std::string ErrorsBesideTheOfflineConfig() const;
    // As a player travels to another hub: the HUD's map button opens the expedition map, the
    // hub's node, titled so, offers its enter button, whose press lands in that hub's play.
    void TravelByTheHudMapTo(MapType hub, const std::string& title, const std::string& scene);

    PlayerBehaviour* player = nullptr;

private:
    // The main record of a player past the first lessons, with that progress added.
    void StoreMainRecord(const std::function<void(GameSaveDataV2&)>& progress);
};

}  // namespace game::session_test
