#include "ui/controls/SnapScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"

namespace game {

void SnapScrollWidget::Describe(engine::Schema<SnapScrollWidget>& s) {
    s.Field("button", &SnapScrollWidget::button);
}

void SnapScrollWidget::OnEnable() {
    if (Button* pressed = button.Get()) {
        pressed_ = engine::ScopedSubscription(pressed->OnClick, [this] { OnClick.Raise(*this); });
    }
}

void SnapScrollWidget::OnDisable() {
    pressed_ = {};
}

void SnapScrollView::Describe(engine::Schema<SnapScrollView>& s) {
    s.Field("scrollRect", &SnapScrollView::scrollRect);
    s.Field("content", &SnapScrollView::content);
    s.Field("elementWidth", &SnapScrollView::elementWidth);
    s.Field("spacing", &SnapScrollView::spacing);
    s.Field("snapSpeed", &SnapScrollView::snapSpeed);
}

void SnapScrollView::Add(SnapScrollWidget& widget) {
    widgets_.emplace_back(&widget);
    const int number = static_cast<int>(widgets_.size());
    clicks_.emplace_back(widget.OnClick,
                         [this, number](SnapScrollWidget&) { GlideTo(number - 1); });
}

void SnapScrollView::Cleanup() {
    widgets_.clear();
    clicks_.clear();
    placed_ = false;
}

engine::Task<void> SnapScrollView::Setup(int startIndex) {
    const engine::LifetimeWatch alive = Watch();
    const int setup = ++setups_;
    placed_ = false;
    if (Pitch() <= 0.0F) {
        engine::log::Error("[SnapScrollView] " + gameObject()->Name() +
                           ": element width and spacing give no positive step between cards");
    }
    currentElementNumber_ = startIndex + 1;
    engine::Transform* parent = content.Get() != nullptr ? content.Get() : transform();
    for (const engine::Ref<SnapScrollWidget>& widget : widgets_) {
        if (SnapScrollWidget* card = widget.Get()) {
            card->transform()->SetParent(parent, false);
            card->transform()->SetLocalPosition(engine::Vector3::zero);
            card->transform()->SetLocalScale(engine::Vector3::one);
        }
    }
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(widgets_[i] ? widgets_[i]->transform()
                                                                          : nullptr)) {
            rect->SetAnchoredPosition({Pitch() * static_cast<float>(i), 0.0F});
        }
    }
    if (!widgets_.empty()) {
        closestElementNumber_ = currentElementNumber_;
    }
    co_await engine::NextFrame();  // the layout pass
    if (alive.Expired() || setup != setups_) {
        co_return;
    }
    targetElementNumber_ =
        std::clamp(currentElementNumber_, 1, std::max(1, static_cast<int>(widgets_.size())));
    SetContentX(-Pitch() * static_cast<float>(currentElementNumber_ - 1));
    placed_ = true;
    OnIndexChanged.Raise(currentElementNumber_ - 1);
    // A start before the first card comes to rest on it without announcing it again.
    if (!widgets_.empty()) {
        closestElementNumber_ = targetElementNumber_;
    }
}

void SnapScrollView::GlideTo(int index) {
    if (index < 0 || index >= static_cast<int>(widgets_.size())) {
        return;
    }
    targetElementNumber_ = index + 1;
}

void SnapScrollView::OnEnable() {
    placed_ = false;
}

void SnapScrollView::OnDisable() {
    ++setups_;  // a set-up still waiting for its layout pass ends
    placed_ = false;
}

float SnapScrollView::Pitch() const {
    const float pitch = elementWidth + spacing;
    return std::isfinite(pitch) && pitch > 0.0F ? pitch : 0.0F;
}

float SnapScrollView::ContentX() const {
    const engine::RectTransform* rect = content.Get();
    return rect != nullptr ? rect->AnchoredPosition().x : 0.0F;
}

void SnapScrollView::SetContentX(float x) {
    if (engine::RectTransform* rect = content.Get()) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->StopMovement();
    }
}

int SnapScrollView::NearestElementNumber() const {
    const int count = static_cast<int>(widgets_.size());
    if (count == 0) {
        return 0;
    }
    const float pitch = Pitch();
    if (pitch <= 0.0F) {  // logged at set-up: no card is nearer than the target
        return std::clamp(targetElementNumber_, 1, count);
    }
    const int nearest = static_cast<int>(std::lround(-ContentX() / pitch)) + 1;
    return std::clamp(nearest, 1, count);
}

void SnapScrollView::Update() {
    if (placed_ && !widgets_.empty()) {
        const engine::ScrollRect* scroll = scrollRect.Get();
        const bool dragging = scroll != nullptr && scroll->Dragging();
        if (dragging) {
            targetElementNumber_ = NearestElementNumber();
        } else {
            const float target = -Pitch() * static_cast<float>(targetElementNumber_ - 1);
            const float step = std::min(1.0F, snapSpeed * engine::Time::UnscaledDeltaTime());
            const float x = ContentX();
            SetContentX(std::abs(target - x) < 0.5F ? target : x + (target - x) * step);
        }
        const int nearest = NearestElementNumber();
        if (nearest != closestElementNumber_) {
            closestElementNumber_ = nearest;
            OnIndexChanged.Raise(nearest - 1);
        }
    }
    AfterFrame();
}

}  // namespace game
