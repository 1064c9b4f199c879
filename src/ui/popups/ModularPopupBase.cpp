/*
 * Shows, hides and positions a popup that follows a point in the world. Injection looks up the
 * components on its own object, and once the scene is ready the popup finds the canvas and moves
 * under the world-space dialog. From then on each late update turns the target's position into a
 * canvas position. Visibility changes made through `Show` and `Hide` raise events, and both give
 * way to a completed checkpoint.
 */
#include "ui/popups/ModularPopupBase.h"

#include "engine/camera/Camera.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "foundation/contracts/objectives/ICheckpoint.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/HelperTransforms.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

void ModularPopupBase::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupBase::Construct);
}

void ModularPopupBase::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
    checkpoint_ = gameObject()->GetComponent<ICheckpoint>();
    rectTransform_ = gameObject()->GetComponent<engine::RectTransform>();
    // The callback may run later than this call, so it holds a `Ref` and does nothing if the popup
    // has been destroyed meanwhile.
    Scene::Ready([self = engine::Ref<ModularPopupBase>(this)] {
        ModularPopupBase* popup = self.Get();
        if (popup == nullptr || popup->uiManager_ == nullptr) {
            return;
        }
        if (engine::Canvas* canvas = popup->uiManager_->Canvas()) {
            popup->canvasRectTransform_ =
                canvas->gameObject()->GetComponent<engine::RectTransform>();
        }
        popup->PutPopupIntoWorldSpaceDialogs();
    });
}

bool ModularPopupBase::CheckpointCompleted() const {
    ICheckpoint* checkpoint = checkpoint_.Get();
    return checkpoint != nullptr && checkpoint->IsCompleted();
}

void ModularPopupBase::Show() {
    if (CheckpointCompleted()) {
        return;
    }
    gameObject()->SetActive(true);
    // Raised on each permitted call, even when the popup was already active, so listeners must
    // cope with repeats.
    OnShow.Raise();
}

void ModularPopupBase::Hide() {
    if (hideRestriction_ || CheckpointCompleted()) {
        return;
    }
    gameObject()->SetActive(false);
    OnHide.Raise();
}

void ModularPopupBase::SetHideRestriction(bool restriction) {
    // The flag has to change before the call below, since `Hide` refuses while it is still set.
    hideRestriction_ = restriction;
    if (restriction) {
        Show();
    } else {
        Hide();
    }
}

void ModularPopupBase::SetFollowTarget(engine::Transform* newFollowTarget,
                                       std::optional<engine::Vector3> newOffset) {
    followTarget_ = newFollowTarget;
    // Leaving out the offset resets it to zero; the previous one is not kept.
    offset_ = newOffset.value_or(engine::Vector3::zero);
}

void ModularPopupBase::PutPopupIntoWorldSpaceDialogs() {
    WorldSpaceDialog* layer =
        uiManager_ != nullptr ? uiManager_->GetDialog<WorldSpaceDialog>() : nullptr;
    if (layer == nullptr) {
        return;
    }
    transform()->SetParent(layer->transform(), false);
    transform()->SetSiblingIndex(0);
    // Sets the scale back to one under the new parent, whatever it was before.
    transform()->SetLocalScale(engine::Vector3::one);
}

void ModularPopupBase::LateUpdate() {
    const engine::Transform* target = followTarget_.Get();
    const engine::RectTransform* canvas = canvasRectTransform_.Get();
    engine::RectTransform* own = rectTransform_.Get();
    // Until a target is set and the canvas has been found, the popup simply stays where it is.
    if (target == nullptr || canvas == nullptr || own == nullptr) {
        return;
    }
    own->SetAnchoredPosition(Helper::ConvertWorldPositionToCanvasPosition(
        engine::Camera::Main(), target->Position() + offset_, *canvas));
}

}  // namespace game
