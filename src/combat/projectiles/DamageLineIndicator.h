#pragma once

#include "engine/di/Injectable.h"
#include "engine/render/Projector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace game {

class IIndicatorsPool;

// A strip that fills from the attacker over a charge time, turned each frame towards its
// target when it has one; when full it empties and goes back to the pool.
class DamageLineIndicator : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::GameObject> origin;
    engine::Ref<engine::Projector> fillProjector;
    float targetScale = 0.75f;

    static void Describe(engine::Schema<DamageLineIndicator>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IIndicatorsPool& indicatorsPool);

    // A null target keeps the one stored before.
    void Display(float growTime, engine::Transform* target = nullptr);
    // What "_FillProgress" holds now.
    float FillProgress() const { return fill_; }

protected:
    void Update() override;

private:
    void WriteFill(float value);
    void ResetFill();

    engine::Ref<engine::Transform> target_;
    IIndicatorsPool* indicatorsPool_ = nullptr;
    engine::Tween fillTween_;
    float fill_ = 0.0f;
};

// The same telegraph with an arc projection; the pool keeps its copies apart.
class DamageArcIndicator : public DamageLineIndicator {
public:
    static void Describe(engine::Schema<DamageArcIndicator>& s) { s.Base<DamageLineIndicator>(); }
};

}  // namespace game
