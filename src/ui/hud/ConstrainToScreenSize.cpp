/*
 * On each Tick, takes the parent's world position plus the offset measured in Awake and clamps the
 * result to the canvas's world rectangle on the chosen axes. Because it starts from the parent and
 * not from the last clamped place, the element returns to its offset once that fits again.
 * OnEnable adds it to the update service and OnDisable removes it, with registered_ keeping the
 * two calls paired.
 */
#include "ui/hud/ConstrainToScreenSize.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/IUpdateService.h"

namespace game {
namespace {

// Low when the start is below it (also when the element does not fit), else at most high.
float Clamp(float start, float low, float high) {
    // std::clamp would not do, as it requires low <= high, which an oversized element breaks. With
    // low 60 and high 40, a start of 50 gives 60 and a start of 70 gives 40.
    return start < low ? low : std::min(start, high);
}

}  // namespace

void ScreenMargins::Describe(engine::Schema<ScreenMargins>& s) {
    s.Field("left", &ScreenMargins::left);
    s.Field("right", &ScreenMargins::right);
    s.Field("top", &ScreenMargins::top);
    s.Field("bottom", &ScreenMargins::bottom);
}

void ConstrainToScreenSize::Describe(engine::Schema<ConstrainToScreenSize>& s) {
    s.Field("padding", &ConstrainToScreenSize::padding);
    s.Field("constrainType", &ConstrainToScreenSize::constrainType);
}

engine::Rect ConstrainToScreenSize::GetCanvasRect(
    const engine::RectTransform& canvasRectTransform) {
    const auto corners = canvasRectTransform.GetWorldCorners();
    // Corners 0 and 2 are opposite ones, lower left and upper right, so their difference is the
    // size in world units.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

engine::Vector3 ConstrainToScreenSize::GetClampedPosition(
    const engine::RectTransform& rectTransform, const engine::Rect& canvasRect, float scaleFactor,
    ConstrainTypeId constrainType, const ScreenMargins& padding, const engine::Vector3& offset) {
    const engine::Transform* parent = rectTransform.Parent();
    const engine::Vector3 parentPosition =
        parent != nullptr ? parent->Position() : engine::Vector3{};
    engine::Vector3 point = parentPosition + offset;
    const engine::Vector2 size = rectTransform.Size();
    const engine::Vector3 scale = rectTransform.LossyScale();
    if (constrainType == ConstrainTypeId::Horizontal || constrainType == ConstrainTypeId::Both) {
        // Half the width on either side treats the position as the element's middle. On a canvas
        // from 0 to 800 with paddings of 10, a scale factor of 2 and a world width of 100, x stays
        // between 70 and 730.
        const float half = size.x * scale.x / 2.0f;
        point.x = Clamp(point.x, canvasRect.x + padding.left * scaleFactor + half,
                        canvasRect.x + canvasRect.width - padding.right * scaleFactor - half);
    }
    if (constrainType == ConstrainTypeId::Vertical || constrainType == ConstrainTypeId::Both) {
        // The full height at both ends, as the markers are laid out.
        const float height = size.y * scale.y;
        point.y = Clamp(point.y, canvasRect.y + padding.bottom * scaleFactor + height,
                        canvasRect.y + canvasRect.height - padding.top * scaleFactor - height);
    }
    point.z = parentPosition.z + offset.z;
    return point;
}

void ConstrainToScreenSize::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ConstrainToScreenSize::Construct);
}

void ConstrainToScreenSize::Construct(IUIManager& uiManager, IUpdateService& updateService) {
    uiManager_ = &uiManager;
    updateService_ = &updateService;
}

void ConstrainToScreenSize::Awake() {
    const engine::Transform* parent = transform()->Parent();
    // A difference of world positions, so turning or scaling the parent later does not change it.
    offset_ =
        transform()->Position() - (parent != nullptr ? parent->Position() : engine::Vector3{});
}

void ConstrainToScreenSize::OnEnable() {
    // Lets a missing type be logged once per enabling instead of on every tick.
    missingTypeLogged_ = false;
    if (updateService_ != nullptr && !registered_) {
        updateService_->Add(this);
        registered_ = true;
    }
    // Places the element right away, so it does not wait for the first tick.
    ConstrainPosition();
}

void ConstrainToScreenSize::OnDisable() {
    if (registered_) {
        updateService_->Remove(this);
        registered_ = false;
    }
}

void ConstrainToScreenSize::OnDestroy() {
    // Does nothing when the element was already disabled, since registered_ is false by then.
    OnDisable();
}

void ConstrainToScreenSize::ConstrainPosition() {
    if (constrainType == ConstrainTypeId::Unknown) {
        if (!missingTypeLogged_) {
            engine::log::Error("Constrain type is not set for " + Name());
            missingTypeLogged_ = true;
        }
        return;
    }
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = uiManager_ != nullptr ? uiManager_->Canvas() : nullptr;
    auto* canvasRect = canvas != nullptr ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || canvasRect == nullptr) {
        return;
    }
    // The canvas's world x scale converts the paddings from canvas units to world units, on both
    // axes.
    transform()->SetPosition(GetClampedPosition(*rect, GetCanvasRect(*canvasRect),
                                                canvasRect->LossyScale().x, constrainType, padding,
                                                offset_));
}

}  // namespace game
