#pragma once

#include "economy/loot/LootDrop.h"

namespace game {

class ISceneService;

// A drop that ignores contacts for its first second of game time and then collects itself
// after `pickupAfterTime` more, unless a contact was first; a scene change collects it at once.
class TimedLootDrop : public LootDrop {
public:
    static constexpr float kContactBlock = 1.0F;
    static constexpr float kDefaultPickupAfterTime = 2.0F;

    float pickupAfterTime = kDefaultPickupAfterTime;

    static void Describe(engine::Schema<TimedLootDrop>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Draws the object's own factor for `pickupAfterTime` once, for all its uses.
    void ConstructTimed(ISceneService& sceneService);

    void PickUp() override;
    // The object's randomized default.
    float OriginalPickupTime() const { return originalPickupTime_; }
    bool PickupTimerRunning() const { return timerRunning_; }

protected:
    void OnDrop() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ISceneService* sceneService_ = nullptr;
    float originalPickupTime_ = kDefaultPickupAfterTime;
    bool timerRunning_ = false;
    float sinceThrow_ = 0.0F;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
