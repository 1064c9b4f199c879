#include "ui/hud/CurrencyWidget.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void CurrencyWidget::Describe(engine::Schema<CurrencyWidget>& s) {
    s.Field("icon", &CurrencyWidget::icon);
}

engine::Transform* CurrencyWidget::Icon() const {
    engine::Transform* set = icon.Get();
    return set != nullptr ? set : transform();
}

void CurrencyWidget::Pop() {
    engine::Transform* target = Icon();
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(target), true);
    target->SetLocalScale(engine::Vector3::one);
    engine::DoPunchScale(*target, {0.2f, 0.2f, 0.2f}, 0.2f, 10, 1.0f).SetTarget(*target);
}

}  // namespace game
