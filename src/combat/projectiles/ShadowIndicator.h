#pragma once

#include "engine/di/Injectable.h"
#include "engine/render/Projector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IIndicatorsPool;

// A shadow under an airborne projectile: follows its owner, full size up to `maxHeight`,
// shrinking to nothing at twice that. Its user hides it.
class ShadowIndicator : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Projector> projector;
    float maxSize = 1.0f;
    float maxHeight = 1.0f;

    static void Describe(engine::Schema<ShadowIndicator>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IIndicatorsPool& indicatorsPool);

    void Display(engine::Transform& owner, float newMaxSize, float newMaxHeight);
    void Hide();

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> owner_;
    IIndicatorsPool* indicatorsPool_ = nullptr;
};

}  // namespace game
