#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class IParticleBurstRequests;

// The mutagen icons a completed level or area sends to the map's battle-pass and piggy-bank
// buttons; presentation only, nothing is granted here.
class ZombieNestsAreaParticleBurst final : public engine::Component, public engine::IInjectable {
public:
    static constexpr int SKINS_BATTLEPASS_MUTAGEN_AMOUNT = 10;
    static constexpr int PIGGY_BANK_MUTAGEN_AMOUNT = 30;
    static constexpr const char* kMutagen = "Mutagen";
    static constexpr float kHoldSeconds = 0.3F;
    static constexpr float kShapeScale = 0.1F;
    static constexpr float kMinStartSpeed = 1.0F;
    static constexpr float kMaxStartSpeed = 7.0F;
    // The map's buttons sit in its canvas, whose world units are screen pixels: the icons'
    // flying speed (before the burst's easing) is this many canvas heights per second, so a
    // flight across the map lasts about two seconds on any screen.
    static constexpr float kFlightSpeedInCanvasHeights = 2.0F;

    engine::Ref<engine::Transform> autoCompleteParticlesStartPoint;  // set in the scene
    engine::Ref<engine::ParticleSystem> burstVfx;
    engine::Ref<engine::Transform> skinsBattlepassOpenButton;
    engine::Ref<engine::Transform> piggyBankButton;

    static void Describe(engine::Schema<ZombieNestsAreaParticleBurst>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IParticleBurstRequests& particleBurst);

    void PlayOnLevelCompletion(const engine::Vector3& from) { PlayAll(from); }
    void PlayOnAreaCompleted(const engine::Vector3& from) { PlayAll(from); }
    // From the fixed start point.
    void PlayOnAutoCompletion();

    void PlayBurstVfx(const engine::Vector3& from);
    void FlyToSkinsBattlepass(const engine::Vector3& from);
    void FlyToPiggyBank(const engine::Vector3& from);

private:
    void PlayAll(const engine::Vector3& from);
    // Each arriving icon tells the target's button (IMutagenBurstTarget).
    void FlyTo(engine::Transform* target, int amount, const engine::Vector3& from);
    // The icons' top speed over the map's root canvas; 0 (the burst's own) without one.
    float FlightSpeed() const;

    IParticleBurstRequests* particleBurst_ = nullptr;
};

}  // namespace game
