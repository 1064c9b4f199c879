#pragma once

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class ILoadingCurtain;
class IPlayerGameplayFacade;

// Where a one-way teleport puts the player; the radius and colour only draw it in the editor.
class ExpeditionOneWayTeleportExit final : public engine::Component {
public:
    float radius = 0.5f;
    engine::Color gizmosColor{0.0f, 1.0f, 0.0f, 1.0f};

    static void Describe(engine::Schema<ExpeditionOneWayTeleportExit>& s);
};

// The player walking into it goes behind the curtain to the scene's exit (or the fallback
// point), the camera keeping its offset, and counts as in the main combat area from then on.
class ExpeditionOneWayTeleportEnter final : public engine::Component,
                                            public engine::IInjectable,
                                            public engine::ITriggerHandler {
public:
    static constexpr int kPlayerLayer = 8;
    static constexpr float kCurtainFade = 0.6f;

    engine::Vector3 fallbackExitPosition{-6.95f, 30.64f, -33.48f};
    engine::Quaternion fallbackExitRotation = engine::Quaternion::identity;

    static void Describe(engine::Schema<ExpeditionOneWayTeleportEnter>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILoadingCurtain& curtain, IPlayerGameplayFacade& playerGameplay);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void MovePlayer();

    ILoadingCurtain* curtain_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
};

}  // namespace game
