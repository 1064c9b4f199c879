/*
 * Draws one charm slot from a CharmRequest and turns a tap on it into a charm selection in the
 * owning EnhancerDialog. Setup paints the slot and hides the selection mark, so SetSelected has to
 * follow it, as CharmsSlotsWidget does. A tap travels from the button through OnSelect to the
 * dialog, which passes it to the page shown. Focus and UnFocus scale the widget's own transform,
 * while the tap effect works on the icon's.
 */
#include "items/enhancer/CharmWidget.h"

#include "config/records/FeatureUnlockConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/enhancer/EnhancerViews.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// Running tweens on the transform are killed first: a set-up calls UnFocus and then Focus on the
// selected slot, and two live scale tweens would pull it towards 1.0 and 1.3 at once.
void ScaleTo(engine::Transform& target, float scale, float duration, engine::Ease ease) {
    engine::TweenManager::Current().KillTarget(&target, true);
    engine::DoScale(target, scale, duration).SetEase(ease).SetUpdate(true);
}

}  // namespace

void CharmWidget::Describe(engine::Schema<CharmWidget>& s) {
    s.Field("icon", &CharmWidget::icon);
    s.Field("background", &CharmWidget::background);
    s.Field("smallBackground", &CharmWidget::smallBackground);
    s.Field("selectedImage", &CharmWidget::selectedImage);
    s.Field("levelText", &CharmWidget::levelText);
    s.Field("button", &CharmWidget::button);
}

void CharmWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CharmWidget::Construct);
}

void CharmWidget::Construct(IFeatureUnlocks& featureUnlocks) {
    featureUnlocks_ = &featureUnlocks;
}

void CharmWidget::OnEnable() {
    if (Button* tapped = button.Get()) {
        tap_ = engine::ScopedSubscription(tapped->OnClick, [this] { OnSelect(); });
    }
}

void CharmWidget::OnDisable() {
    tap_.Reset();
}

void CharmWidget::Setup(const CharmRequest& request) {
    charmIndex_ = request.charmIndex;
    trinketType_ = request.type;
    // Icon, mark and level text start hidden, so the early returns below do not leave those of the
    // charm drawn before.
    SetShown(icon.Get(), false);
    SetShown(selectedImage.Get(), false);
    SetShown(levelText.Get(), false);
    const CharmConfig* config = request.charmConfig;
    if (config == nullptr || config->shapes.empty()) {
        return;
    }
    // Level 0 stops after the first shape's sprites, with no icon or level. Level 3 goes on to the
    // shape from GetIcon(3) and shows "LVL 3".
    const CharmShape& first = config->shapes.front();
    SetSprite(background.Get(), first.background);
    SetSprite(smallBackground.Get(), first.smallBackground);
    SetSprite(selectedImage.Get(), first.selectedIcon);
    if (request.level < 1) {
        return;
    }
    const CharmShape* shape = config->GetIcon(request.level);
    SetShown(icon.Get(), true);
    SetSprite(icon.Get(), shape->icon);
    SetSprite(background.Get(), shape->background);
    SetSprite(smallBackground.Get(), shape->smallBackground);
    SetSprite(selectedImage.Get(), shape->selectedIcon);
    if (engine::Text* text = levelText.Get()) {
        text->gameObject()->SetActive(true);
        text->SetText("LVL " + std::to_string(request.level));
    }
}

void CharmWidget::SetSelected(bool value) {
    SetShown(selectedImage.Get(), value);
}

void CharmWidget::Focus() {
    ScaleTo(*transform(), 1.3f, 0.4f, engine::Ease::OutBack);
}

void CharmWidget::UnFocus() {
    ScaleTo(*transform(), 1.0f, 0.25f, engine::Ease::OutQuart);
}

EnhancerDialog* CharmWidget::Owner() {
    return dynamic_cast<EnhancerDialog*>(OwnerDialog());
}

// Ignores taps before injection and while charms are locked. Without an owning dialog nothing is
// selected, but the icon still moves.
void CharmWidget::OnSelect() {
    if (featureUnlocks_ == nullptr || !featureUnlocks_->IsUnlocked(FeatureTypeId::Charms)) {
        return;
    }
    if (EnhancerDialog* dialog = Owner()) {
        dialog->SelectCharm(trinketType_, charmIndex_);
    }
    if (engine::Image* shown = icon.Get()) {
        engine::Transform& target = *shown->transform();
        // Both tweens below share this transform, so the kill comes once, before them; a second
        // tap restarts the effect instead of stacking it. The icon jumps to -10 degrees and swings
        // back to 0.
        engine::TweenManager::Current().KillTarget(&target, true);
        engine::DoPunchScale(target, {0.15f, 0.15f, 0.15f}, 0.4f, 3, 1.0f)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true);
        target.SetLocalEulerAngles({0.0f, 0.0f, -10.0f});
        engine::DoLocalRotate(target, {0.0f, 0.0f, 0.0f}, 0.3f)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
    }
}

}  // namespace game
