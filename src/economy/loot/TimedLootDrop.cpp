/*
 * Runs a timer from the throw that first lifts the contact block and later calls PickUp by itself.
 * OnDrop starts it, Update advances it, and PickUp and OnDisable stop it through timerRunning_.
 * ConstructTimed has to run before OnEnable, or no scene-change subscription is made.
 */
#include "economy/loot/TimedLootDrop.h"

#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void TimedLootDrop::Describe(engine::Schema<TimedLootDrop>& s) {
    s.Base<LootDrop>();
    s.Field("pickupAfterTime", &TimedLootDrop::pickupAfterTime);
}

void TimedLootDrop::InjectFrom(engine::IInstantiator& instantiator) {
    LootDrop::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TimedLootDrop::ConstructTimed);
}

void TimedLootDrop::ConstructTimed(ISceneService& sceneService) {
    sceneService_ = &sceneService;
    // Scales the field in place: the default 2.0 ends up between about 1.7 and 2.3 seconds, and a
    // second call would scale it again.
    pickupAfterTime *= engine::Random::Range(0.85F, 1.15F);
    originalPickupTime_ = pickupAfterTime;
}

void TimedLootDrop::OnDrop() {
    blockCollisionPickup_ = true;
    sinceThrow_ = 0.0F;
    timerRunning_ = true;
}

// Counted in the frame's game time, so a lowered time scale slows it.
void TimedLootDrop::Update() {
    if (!timerRunning_) {
        return;
    }
    sinceThrow_ += engine::Time::DeltaTime();
    if (sinceThrow_ >= kContactBlock) {
        blockCollisionPickup_ = false;
    }
    // The delay counts from the end of the block, so 2.0 means pickup 3.0 seconds after the throw.
    if (sinceThrow_ >= kContactBlock + pickupAfterTime) {
        timerRunning_ = false;
        PickUp();
    }
}

void TimedLootDrop::PickUp() {
    timerRunning_ = false;
    LootDrop::PickUp();
}

void TimedLootDrop::OnEnable() {
    if (sceneService_ != nullptr) {
        sceneChange_ =
            engine::ScopedSubscription(sceneService_->OnSceneChangeStarted(), [this] { PickUp(); });
    }
}

void TimedLootDrop::OnDisable() {
    timerRunning_ = false;
    sceneChange_.Reset();
}

}  // namespace game
