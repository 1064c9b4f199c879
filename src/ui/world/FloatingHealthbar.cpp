#include "ui/world/FloatingHealthbar.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace game {

void FloatingHealthbar::Show(IActorHealth& source, HealthbarRequest request) {
    source_ = engine::Ref<IActorHealth>(&source);
    offset_ = request.offset;
    followTarget_ = request.followTarget;
    constantLifetime_ = request.constantLifetime;
    mainColor_ = request.mainColor;
    secondaryColor_ = request.secondaryColor;
    shownHealth_ = source.CurrentHealth();
    trailingHealth_ = shownHealth_;
    healthChanged_ = engine::ScopedSubscription(source.OnHealthChanged(), [this] { Refresh(); });
    Begin(constantLifetime_ ? kForever : kTimedLifetime, kFadeSeconds, std::move(request.onHide));
    Refresh();
    Place();
}

void FloatingHealthbar::Refresh() {
    if (IActorHealth* source = source_.Get()) {
        trailingHealth_ = shownHealth_;
        shownHealth_ = source->CurrentHealth();
        shownMaxHealth_ = source->MaxHealth();
    }
}

void FloatingHealthbar::Place() {
    if (IActorHealth* source = source_.Get()) {
        SetPosition(source->GetTransform()->Position() + offset_);
    }
}

void FloatingHealthbar::LateUpdate() {
    if (followTarget_) {
        Place();
    }
}

void FloatingHealthbar::OnDisable() {
    healthChanged_.Reset();
    constantLifetime_ = false;
    FloatingPresenter::OnDisable();
}

}  // namespace game
