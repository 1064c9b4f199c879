/*
 * Moves the dialog's own rectangle to its target's place on the canvas. OnInit looks up both
 * rectangles, SetFollowTarget stores the target and offset, and LateUpdate does the placing,
 * skipping the frame when any of the three objects is missing.
 */
#include "ui/dialogs/FloatingDialog.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/utils/HelperTransforms.h"

namespace game {

void FloatingDialog::OnInit() {
    Dialog::OnInit();
    rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    FindCanvasRectTransform();
}

void FloatingDialog::SetFollowTarget(engine::Component& target, const engine::Vector3& offset) {
    // Tries again for a dialog that had no canvas when it was initialised.
    if (!canvasRectTransform_) {
        FindCanvasRectTransform();
    }
    target_ = &target;
    offset_ = offset;
}

void FloatingDialog::FindCanvasRectTransform() {
    engine::Canvas* canvas = engine::Canvas::NearestCanvas(*this);
    canvasRectTransform_ =
        canvas != nullptr ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
}

void FloatingDialog::LateUpdate() {
    engine::Component* target = target_.Get();
    engine::RectTransform* canvasRect = canvasRectTransform_.Get();
    engine::RectTransform* ownRect = rectTransform_.Get();
    if (target == nullptr || canvasRect == nullptr || ownRect == nullptr) {
        return;
    }
    // The offset is added before the conversion, so it counts in world units, not canvas units.
    // Without a camera rig the conversion is given a null camera.
    const ICameraBehaviour* rig = ICameraBehaviour::Instance();
    ownRect->SetAnchoredPosition(Helper::ConvertWorldPositionToCanvasPosition(
        rig != nullptr ? rig->Camera() : nullptr, target->transform()->Position() + offset_,
        *canvasRect));
}

}  // namespace game
