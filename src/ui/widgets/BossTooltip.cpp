/*
 * Opens and closes the item-find breakdown from a button. The owner supplies a function for the
 * numbers, and Toggle calls it afresh at each opening, so nothing is cached here. Subscriptions
 * last from OnEnable to OnDisable, which also closes the panel.
 */
#include "ui/widgets/BossTooltip.h"

#include <utility>

namespace game {

void BossTooltip::Describe(engine::Schema<BossTooltip>& s) {
    s.Field("button", &BossTooltip::button);
    s.Field("infoWidget", &BossTooltip::infoWidget);
    s.Field("snapScrollView", &BossTooltip::snapScrollView);
}

void BossTooltip::SetSummandsSource(std::function<BossItemFindSummands()> source) {
    source_ = std::move(source);
}

void BossTooltip::Toggle() {
    BossInfoWidget* info = infoWidget.Get();
    if (info == nullptr || !source_) {
        return;
    }
    // Whether to open or close is read from the widget, not from a flag here, so a Hide caused by
    // the carousel cannot leave the two out of step.
    if (info->IsShown()) {
        info->Hide();
        return;
    }
    info->Show(source_());
}

void BossTooltip::OnEnable() {
    if (Button* pressed = button.Get()) {
        pressed_ = engine::ScopedSubscription(pressed->OnClick, [this] { Toggle(); });
    }
    if (SnapScrollView* view = snapScrollView.Get()) {
        indexChanged_ = engine::ScopedSubscription(view->OnIndexChanged, [this](int) { Hide(); });
    }
}

void BossTooltip::OnDisable() {
    pressed_ = {};
    indexChanged_ = {};
    Hide();
}

void BossTooltip::Hide() {
    if (BossInfoWidget* info = infoWidget.Get()) {
        info->Hide();
    }
}

}  // namespace game
