/*
 * Keeps a pooled widget placed over a world-space target. Setup binds the target, lets the
 * subclass fill itself and shows the widget; Process then moves it to the target's canvas position
 * until it is returned to the pool.
 */
#include "economy/ui/ConverterFloatingWidget.h"

#include "assets/pools/IUiPool.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/HelperTransforms.h"

namespace game {

void ConverterFloatingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ConverterFloatingWidget::ConstructFloating);
}

void ConverterFloatingWidget::ConstructFloating(IUiPool& uiPool) {
    uiPool_ = &uiPool;
}

void ConverterFloatingWidget::Setup(const ConverterConfig& config, engine::Transform& target) {
    // Set before OnSetup, so a subclass can already read Target() there.
    targetTransform_ = &target;
    OnSetup(config);
    gameObject()->SetActive(true);
}

bool ConverterFloatingWidget::TryClose() {
    if (!CanBeClosed()) {
        return false;
    }
    ReturnToPool();
    return true;
}

void ConverterFloatingWidget::ReturnToPool() {
    // Dropped before the widget goes back, so a Process call on a pooled widget finds no target
    // and leaves at once.
    targetTransform_ = nullptr;
    if (uiPool_ != nullptr) {
        uiPool_->Put(this);
    } else {
        // Without an injected pool the widget is only hidden.
        gameObject()->SetActive(false);
    }
}

void ConverterFloatingWidget::Process() {
    engine::Transform* target = targetTransform_.Get();
    engine::RectTransform* own = GetRectTransform();
    engine::Canvas* canvas = engine::Canvas::NearestCanvas(*this);
    auto* canvasRect =
        canvas != nullptr ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    // With the target gone or no canvas above it, the widget stays where it was last placed.
    if (target == nullptr || own == nullptr || canvasRect == nullptr) {
        return;
    }
    const ICameraBehaviour* rig = ICameraBehaviour::Instance();
    own->SetAnchoredPosition(Helper::ConvertWorldPositionToCanvasPosition(
        rig != nullptr ? rig->Camera() : nullptr, target->Position(), *canvasRect));
}

}  // namespace game
