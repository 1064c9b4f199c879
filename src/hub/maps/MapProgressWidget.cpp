/*
 * Runs the progress popup for timed actions, with one shared flow and two sources of data.
 * MapProgressPopup draws the bar and timer and folds once progress is full; its subclasses supply
 * progress and seconds left from a building or a converter. Each Setup stores its source before
 * calling Begin, because the first draw asks for it straight away. Update then repeats the check
 * and the drawing.
 */
#include "hub/maps/MapProgressWidget.h"

#include "economy/converters/ResourceConverter.h"
#include "engine/di/Instantiator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/maps/MapPopupFold.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void MapProgressPopup::Describe(engine::Schema<MapProgressPopup>& s) {
    s.Field("background", &MapProgressPopup::background);
    s.Field("highlightedBackground", &MapProgressPopup::highlightedBackground);
    s.Field("progressBarRectTransform", &MapProgressPopup::progressBarRectTransform);
    s.Field("progressBar", &MapProgressPopup::progressBar);
    s.Field("timer", &MapProgressPopup::timer);
    s.Field("rewardImage", &MapProgressPopup::rewardImage);
    s.Field("popupClosedWidth", &MapProgressPopup::popupClosedWidth);
}

void MapProgressPopup::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MapProgressPopup::Construct);
}

void MapProgressPopup::Begin(const SpriteAddress& rewardSprite, bool completed) {
    ShowSprite(rewardImage.Get(), rewardSprite);
    // An action that is already done folds with zero duration and skips the first timer draw.
    if (completed) {
        opened_ = false;
        PlayCompletedAnimation(0.0f);
        return;
    }
    UpdateTimer();
}

void MapProgressPopup::Update() {
    if (!HasTarget()) {
        return;
    }
    // Progress decides the fold, not the seconds left. Clearing opened_ first makes it start once;
    // later updates pass this branch and go on to UpdateTimer.
    if (Progress() >= 1.0f && opened_) {
        opened_ = false;
        PlayCompletedAnimation(COMPLETED_ANIMATION_DURATION);
        return;
    }
    UpdateTimer();
}

void MapProgressPopup::UpdateTimer() {
    if (!HasTarget()) {
        return;
    }
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(Progress());
    }
    engine::Text* text = timer.Get();
    // The time text needs the localization service for its wording, so without one the bar still
    // moves but the text stays unchanged.
    if (text != nullptr && localization_ != nullptr) {
        text->SetText(
            Helper::Time().SecondsToFormattedTime(SecondsLeft(), *localization_, false, true));
    }
}

void MapProgressPopup::PlayCompletedAnimation(float animationDuration) {
    FoldProgressPopup(timer.Get(), progressBarRectTransform.Get(), background.Get(),
                      static_cast<float>(popupClosedWidth), animationDuration);
    if (engine::Image* highlight = highlightedBackground.Get()) {
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(highlight));
        // The highlight fades in over the same half in which the timer fades out: with a duration
        // of 0.4, both take 0.2.
        engine::DoFade(*highlight, 1.0f, animationDuration * 0.5f)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true);
    }
}

void MapProgressWidget::Setup(BuildingBehaviour& buildingBehaviour,
                              const SpriteAddress& rewardSprite, bool completed) {
    attachedToBuilding_ = &buildingBehaviour;
    Begin(rewardSprite, completed);
}

float MapProgressWidget::Progress() const {
    const BuildingBehaviour* building = attachedToBuilding_.Get();
    // With no building the progress is 0, which stays below the 1.0 that triggers the fold, so a
    // lost target is not taken for a finished action.
    return building != nullptr ? building->ActionProgress() : 0.0f;
}

double MapProgressWidget::SecondsLeft() const {
    const BuildingBehaviour* building = attachedToBuilding_.Get();
    return building != nullptr ? building->SecondsLeft() : 0.0;
}

void MapConverterProgressWidget::Setup(ResourceConverter& converter,
                                       const SpriteAddress& rewardSprite, bool completed) {
    // The converter must outlive its use here or be replaced by another Setup, as both getters
    // below call it directly.
    converter_ = &converter;
    Begin(rewardSprite, completed);
}

float MapConverterProgressWidget::Progress() const {
    // The same fallback as for buildings: no converter means no progress and no time left.
    return converter_ != nullptr ? converter_->GetNormalizedProgress() : 0.0f;
}

double MapConverterProgressWidget::SecondsLeft() const {
    return converter_ != nullptr ? converter_->GetSecondsLeft() : 0.0;
}

}  // namespace game
