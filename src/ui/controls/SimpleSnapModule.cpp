/*
 * Eases a recycling list onto its nearest row once movement has slowed, working frame by frame
 * from the content's own displacement. The drag handlers only raise and lower a flag; the
 * per-frame update reads it, measures speed, asks the list for the nearest row and writes a new
 * scroll position back.
 */
#include "ui/controls/SimpleSnapModule.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

SimpleSnapModule::~SimpleSnapModule() = default;

void SimpleSnapModule::Describe(engine::Schema<SimpleSnapModule>& s) {
    s.Field("snapAlignment", &SimpleSnapModule::snapAlignment);
    s.Field("velocityThreshold", &SimpleSnapModule::velocityThreshold);
    s.Field("timeLerp", &SimpleSnapModule::timeLerp);
}

void SimpleSnapModule::OnBeginDrag(engine::PointerEventData&) {
    drag_ = true;
}

void SimpleSnapModule::OnEndDrag(engine::PointerEventData&) {
    drag_ = false;
}

ScrollRectExtension* SimpleSnapModule::Extension() {
    if (!extension_) {
        extension_ = GetComponent<ScrollRectExtension>();
    }
    return extension_.Get();
}

void SimpleSnapModule::Update() {
    if (drag_) {
        // Forgetting the row lets the same one be pulled into place again after release.
        selectedIndex_ = -1;
        return;
    }
    ScrollRectExtension* list = Extension();
    ScrollExtensionContent* content = list != nullptr ? list->scrollContent.Get() : nullptr;
    const engine::RectTransform* rect = content != nullptr ? content->RTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 position = rect->AnchoredPosition();
    const float moved =
        list->Horizontal() ? position.x - previousPosition_.x : position.y - previousPosition_.y;
    // Stored before the time check, so movement during a paused frame is not counted as speed
    // later.
    previousPosition_ = position;
    // A paused game gives no speed to judge by: the list is not pulled.
    const float dt = engine::Time::DeltaTime();
    if (!(dt > 0.0F)) {
        return;
    }
    const float speed = moved / dt;
    const int index = list->GetActiveIndex(snapAlignment);
    if (index < 0) {
        return;
    }
    const float target = list->GetCellPosition(index, snapAlignment);
    // A row already settled on is left alone until another becomes nearest. With timeLerp 0.25, a
    // position of 100 and a target of 140, the list goes to 110, then 117.5.
    if (std::abs(speed) <= velocityThreshold && selectedIndex_ != index) {
        const float now = list->ScrollPosition();
        list->SetScrollPosition(now + (target - now) * std::clamp(timeLerp, 0.0F, 1.0F));
    }
    if (speed == 0.0F && std::abs(list->ScrollPosition() - target) <= 1.0F) {
        selectedIndex_ = index;
    }
}

}  // namespace game
