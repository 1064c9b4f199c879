#pragma once

#include <vector>

#include "combat/actors/ActorComponent.h"
#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class IActorHealth;
class IActorSkin;
class ILightCutout;
class ILightService;

// A zombie's glowing eyes in the dark: one light cutout per eye while darkness is on, bright
// when the zombie faces the camera, fading as it turns away and gone behind a wall.
class ZombieEyeLightComponent final : public ActorComponent {
public:
    // Full brightness from this cosine toward the camera on.
    static constexpr float kFullBrightnessDot = 0.7F;
    // The layer of walls that hide no eyes while their renderer shows.
    static constexpr int kSeeThroughLayer = 10;

    // Set in the template.
    std::vector<engine::Ref<engine::Transform>> eyes;
    std::vector<engine::Ref<engine::ParticleSystem>> glowEyes;
    engine::LayerMask eyeMask = 0;
    SpriteAddress customLight;

    static void Describe(engine::Schema<ZombieEyeLightComponent>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Zombies are also built where no darkness is bound; their eyes then never light.
    void ConstructEyes(std::vector<ILightService*> lightServices);

    // The eyes' alpha for a zombie at `position` facing `forward`, seen from `camera`.
    static float EyeAlpha(const engine::Vector3& position, const engine::Vector3& forward,
                          const engine::Vector3& camera);

    void HandleLightState(bool value);
    void ProcessEyeLight();
    // The cutouts held, one slot per eye (empty slots are eyes left dark).
    std::vector<ILightCutout*> HeldCutouts() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override { ProcessEyeLight(); }

private:
    void Setup();
    void SetAlpha(float alpha);

    ILightService* lightService_ = nullptr;
    IActorHealth* actorHealth_ = nullptr;
    IActorSkin* actorSkin_ = nullptr;
    std::vector<engine::Ref<ILightCutout>> lightSources_;
    bool shortListLogged_ = false;
    engine::ScopedSubscription death_;
    engine::ScopedSubscription toggled_;
};

}  // namespace game
