#pragma once

#include <gtest/gtest.h>

#include "assets/IAssets.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/composition/SpawnedPlayer.h"

namespace game::session_test {

// Suites before this one may leave continuations behind; this runs before the session starts.
struct QuietRunner {
    QuietRunner() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Input::ResetForTests();
    }
};

// A running game in which the test spawns the scene's player on a wide ground and
// moves it around by whole frames.
class HubStage : private QuietRunner, public Session {
protected:
    static constexpr float kFrame = 1.0F / 60.0F;

    // The player standing at `at` after ten frames.
    void PlacePlayer(const engine::Vector3& at) {
        engine::GameObject* ground = session->World().CreateGameObject("Ground");
        ground->transform()->SetPosition({0.0F, -0.5F, 0.0F});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200.0F, 1.0F, 200.0F});
        player = SpawnedPlayerAt(*session->Project(), at);
        ASSERT_NE(player, nullptr);
        Frames(10);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session->StepFrame(kFrame);
        }
    }
    void Stand(const engine::Vector3& at) {
        player->transform()->SetPosition(at);
        Frames(3);
    }

    PlayerBehaviour* player = nullptr;
};

}  // namespace game::session_test
