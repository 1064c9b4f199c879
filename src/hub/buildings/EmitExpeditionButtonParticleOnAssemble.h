#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IUIManager;
class RepairableBuildingBehaviour;

// A building whose claim opens the way out sends a sprite from the claim dialog's picture to
// the expedition button (to the travel button while the travel panel stands in for it), whose
// map button then shows that the hub can be left.
class EmitExpeditionButtonParticleOnAssemble : public engine::Component,
                                               public engine::IInjectable {
public:
    static constexpr int kMaxParticles = 100;

    std::string spriteToEmit;  // the sprite's address
    float particleSize = 0.75F;

    static void Describe(engine::Schema<EmitExpeditionButtonParticleOnAssemble>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { assembled_.Reset(); }

private:
    void Emit();

    IUIManager* uiManager_ = nullptr;
    engine::Ref<RepairableBuildingBehaviour> repairableBehavior_;
    engine::ScopedSubscription assembled_;
};

}  // namespace game
