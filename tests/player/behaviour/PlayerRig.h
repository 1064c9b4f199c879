/*
 * Declares the shared fixture for player tests: doubles for the services, a scripted stick, and a
 * player that can be built with or without some plugins. PlayerServices holds the doubles and is
 * the first base of PlayerFixture, so they exist before the container refers to them and outlive
 * it. A test changes the doubles directly, creates a player with MakePlayer and advances it with
 * Frames.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/device/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/frame/UpdatableGameObject.h"
#include "foundation/frame/UpdateService.h"
#include "player/behaviour/AnimationEvents.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/combat/PlayerCombat.h"
#include "support/FakeGameCamera.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/NoAssets.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/player/combat/CombatDoubles.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/world/destructibles/HealthFixture.h"
#include "ui/input/IInputService.h"

namespace game::player_test {

using engine::animation_test::MakeClip;
using engine::animation_test::Transition;

// The stick and the switch, driven by the test.
class ScriptedInput : public IInputService {
public:
    ~ScriptedInput() override;
    engine::Event<bool>& OnInputToggle() override { return toggled; }
    // Looks at the raw stick, whereas InputDirection gives zero while the input is off.
    bool InputExists() const override { return direction != engine::Vector2::zero; }
    engine::Vector2 InputDirection() const override {
        return enabled ? direction : engine::Vector2::zero;
    }
    bool Enabled() const override { return enabled; }
    // The changed flag is fixed at false, and setting it has no effect.
    bool InputChanged() const override { return false; }
    void SetInputChanged(bool) override {}
    void Toggle(bool value) override;
    // Clears the stick without an event, and leaves the switch and the recorded toggles alone.
    void ResetInput() override { direction = engine::Vector2::zero; }
    bool IsTapReceived() const override { return false; }
    bool IsTapHeld() const override { return false; }
    bool IsTapReleased() const override { return false; }
    engine::Event<engine::Vector2>& OnInputDirectionChanged() override { return changed; }

    engine::Vector2 direction;
    bool enabled = true;
    // The history of Toggle calls in order, repeated values included: two knockbacks in a row
    // leave false, false. Writing `enabled` directly is not recorded.
    std::vector<bool> toggles;
    engine::Event<bool> toggled;
    engine::Event<engine::Vector2> changed;
};

// Which plugins a test player carries; `extra` adds components to the root before it wakes.
struct PlayerParts {
    bool equipment = true;
    bool combat = true;
    // Runs before the equipment and combat plugins are added and before injection, so its
    // components are injected with the rest. It may be left empty.
    std::function<void(engine::GameObject&)> extra;
};

// What the player is built against; constructed before the container binds it.
struct PlayerServices {
    // The container is given these very objects, so a value changed here after the player is built
    // is seen by whatever holds the service.
    test_support::FakeSceneService scenes;
    core_test::FakePlayerCore core;
    core_test::FakeCalculator calculator;
    test_support::FakeSaveDataService saves;
    test_support::FakeInventory inventory;
    core_test::FakeTrinkets trinkets;
    core_test::FakeEquipmentUpgrade upgrade;
    core_test::FakeObjectives objectives;
    ScriptedInput input;
    config_test::ServiceRig configs;
    combat_test::ListedEnemies enemies;
    combat_test::RecordingGameplay gameplay;
    combat_test::RecordingAlerts alerts;
    combat_test::SwitchedCinematics cinematics;
    GuidanceEventsProvider guidance;
    combat_test::CountingAssets assets;
    combat_test::RecordingReviveDialogs reviveDialogs;
    UIManagerProvider uiProvider;
    MapTypeProvider mapType;
    combat_test::RecordingExplosions explosions;
    combat_test::AnnouncedDeaths enemyDeaths;
    engine::RecordingHaptics haptics;
};

// A ground, the player as its template builds it (in code, so each test can change it) and
// the clips it plays, stepped at 60 frames per second.
class PlayerFixture : protected PlayerServices, public health_test::HealthFixture {
protected:
    // The tests turn seconds into frames with this: the 1.5 s knockback clip lasts 90 frames.
    static constexpr float kFrame = 1.0F / 60.0F;

    PlayerFixture();
    ~PlayerFixture() override;

    // The defaults give the full player. Turning a part off leaves its component out altogether,
    // which is how a test shows what the movement does without it.
    PlayerBehaviour& MakePlayer(const std::string& name = "Player",
                                const PlayerParts& parts = PlayerParts());

    // One frame as the game runs it: the world, then the update service (the animation's tick).
    void Frame();
    // Runs whole frames one after another; a count of zero does nothing.
    void Frames(int count);

    test_support::FakeGameCamera& MakeCamera(const engine::Vector3& forward);

    // Declared in the derived class because it needs the scene of HealthFixture. It is in place
    // before the constructor's body creates the ground, and it is destroyed before the scene.
    engine::PhysicsWorld physics{scene.GetWorld()};
    std::shared_ptr<engine::AnimationClip> idle = MakeClip("Idle", 2.0F, true);
    std::shared_ptr<engine::AnimationClip> run =
        MakeClip("Run", 0.6F, true, {{0.1F, "OnFootstepEvent", ""}});
    // The input lock after a knockback lasts as long as this clip, so another length would shift
    // the frame counts in the movement tests.
    std::shared_ptr<engine::AnimationClip> knockback = MakeClip("Knockback", 1.5F, false);
    std::shared_ptr<engine::AnimationClip> landing = MakeClip("Landing", 0.8F, false);
};

}  // namespace game::player_test
