/*
 * Fills a strip by tweening one number into a material property, then returns the indicator to its
 * pool. WriteFill is the single place that changes the number, which keeps fill_ and the material
 * in step. Update turns the strip independently of the fill.
 */
#include "combat/projectiles/DamageLineIndicator.h"

#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"

namespace game {
namespace {

constexpr float kSamePlace = 1e-5f;

int FillProgressId() {
    static const int id = engine::ShaderProperty::PropertyToId("_FillProgress");
    return id;
}

}  // namespace

void DamageLineIndicator::Describe(engine::Schema<DamageLineIndicator>& s) {
    s.Field("origin", &DamageLineIndicator::origin);
    s.Field("fillProjector", &DamageLineIndicator::fillProjector);
    s.Field("targetScale", &DamageLineIndicator::targetScale);
}

void DamageLineIndicator::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &DamageLineIndicator::Construct);
}

void DamageLineIndicator::Construct(IIndicatorsPool& indicatorsPool) {
    indicatorsPool_ = &indicatorsPool;
}

void DamageLineIndicator::Display(float growTime, engine::Transform* target) {
    if (target != nullptr) {
        target_ = target;
    }
    ResetFill();
    gameObject()->SetActive(true);
    // ResetFill has just hidden the mark, so it must be shown after that call.
    if (engine::GameObject* mark = origin.Get()) {
        mark->SetActive(true);
    }
    // An earlier tween would keep writing the same fill and could send the indicator back to the
    // pool too soon.
    fillTween_.Kill();
    // The getter reads the fill that was just reset, so growth runs from 0 to targetScale.
    fillTween_ =
        engine::TweenManager::Current()
            .To<float>([this] { return fill_; }, [this](const float& value) { WriteFill(value); },
                       targetScale, growTime)
            .SetTarget(*this)
            .OnComplete([this] {
                ResetFill();
                if (indicatorsPool_ != nullptr) {
                    indicatorsPool_->Put(this);
                }
            });
}

void DamageLineIndicator::Update() {
    const engine::Transform* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    const engine::Vector3 toTarget = target->Position() - transform()->Position();
    // A target at practically the same place gives no direction to look along.
    transform()->SetRotation(toTarget.Magnitude() < kSamePlace
                                 ? engine::Quaternion::identity
                                 : engine::Quaternion::LookRotation(toTarget.Normalized()));
}

void DamageLineIndicator::WriteFill(float value) {
    // Stored even when there is no projector or material, so the tween's getter still sees its own
    // progress.
    fill_ = value;
    engine::Projector* projector = fillProjector.Get();
    if (engine::Material* material = projector != nullptr ? projector->GetMaterial() : nullptr) {
        material->SetFloat(FillProgressId(), value);
    }
}

void DamageLineIndicator::ResetFill() {
    // Goes through WriteFill so that the material empties along with the stored value.
    WriteFill(0.0f);
    if (engine::GameObject* mark = origin.Get()) {
        mark->SetActive(false);
    }
}

}  // namespace game
