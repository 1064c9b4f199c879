#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IPlayerProximityTrigger.h"
#include "world/triggers/PlayerTrigger.h"

namespace engine {
class Collider;
}

namespace game {

class IPlayerTeleport;
class ISceneService;
class WorldProgress;

// The player walking into and out of a volume, and standing in reach long enough to open what
// it belongs to: while the player is inside, openable, alive, within reach and in sight, the
// open progress fills over triggerTime and fires once when full; otherwise it drains.
class PlayerProximityTrigger : public PlayerTrigger,
                               public IPlayerProximityTrigger,
                               public engine::IInjectable {
public:
    static constexpr int kTriggerLayer = 15;
    static constexpr float kReach = 3.0F;
    static constexpr float kLowestProgress = -0.1F;
    // Default, player, and the two scene layers that block the line of sight.
    static constexpr unsigned kLineOfSightMask = 147713U;

    engine::Ref<WorldProgress> worldProgress;
    float triggerTime = 1.5F;
    bool multiTrigger = false;

    engine::Event<> OnTrigger;
    engine::Event<float> OnProgressChange;

    static void Describe(engine::Schema<PlayerProximityTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerTeleport& playerTeleport, ISceneService& sceneService);

    engine::Event<>& OnEnterTrigger() override { return onEnterTrigger_; }
    engine::Event<>& OnExitTrigger() override { return onExitTrigger_; }
    bool PlayerInTrigger() const override { return playerInTrigger_; }
    // Inside, and the trigger was openable when the player came in (or SetTriggered).
    bool PlayerInActivatedTrigger() const { return playerInActivatedTrigger_; }
    bool Triggered() const { return triggered_; }
    bool AllowedToOpen() const { return canBeOpened_; }

    float OpenProgress() const { return progress_; }
    // Clamped to -0.1..1; a change raises OnProgressChange, reaching 1 fires first.
    void SetOpenProgress(float value);
    // Fires at once.
    void Trigger();
    // Unfired at progress 0, without events.
    void Reset();
    // Counts the player out, as leaving does.
    void ResetTrigger();
    void SetTriggered() { playerInActivatedTrigger_ = true; }
    // Read at the next enter and every frame.
    void ToggleAllowedToOpen(bool value) { canBeOpened_ = value; }
    bool CanBeOpenedByPlayer() const;
    // Sphere: radius; box: a cube of that side standing on the ground; capsule: radius and
    // height.
    void SetColliderSize(float value);

protected:
    void Init() override;
    void OnEnter(engine::GameObject& triggeringObject) override;
    void OnExit(engine::GameObject& triggeringObject) override;
    void Update() override;
    void OnDisable() override;

private:
    void CheckForPlayer();
    bool HasTriggerTime() const;
    float FillStep() const;
    bool InSightOfPlayer(const engine::GameObject& player) const;

    engine::Collider* triggerCollider_ = nullptr;
    engine::Ref<engine::GameObject> triggeringObject_;
    float progress_ = 0.0F;
    bool triggered_ = false;
    bool playerInTrigger_ = false;
    bool playerInActivatedTrigger_ = false;
    bool canBeOpened_ = true;
    engine::Event<> onEnterTrigger_;
    engine::Event<> onExitTrigger_;
    engine::ScopedSubscription teleported_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
