/*
 * Shows a producer's progress, time left and finished units, and folds the popup once the
 * producer's limit is reached. Setup attaches the producer and draws it at once; after that Update
 * counts down real time and passes fresh values through UpdateVisuals to ShowProduction. That
 * method either starts the fold or redraws the progress. The opened_ flag is shared by both paths
 * and keeps the fold from starting again on later refreshes.
 */
#include "hub/maps/MapInterestPointProduce.h"

#include <utility>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "economy/producers/Produce.h"
#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "hub/maps/MapPopupFold.h"
#include "persistence/records/HubActionRecords.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void MapInterestPointProduce::Describe(engine::Schema<MapInterestPointProduce>& s) {
    s.Base<MapMarker>();
    s.Field("background", &MapInterestPointProduce::background);
    s.Field("progressBarRectTransform", &MapInterestPointProduce::progressBarRectTransform);
    s.Field("progressBar", &MapInterestPointProduce::progressBar);
    s.Field("timer", &MapInterestPointProduce::timer);
    s.Field("produceImage", &MapInterestPointProduce::produceImage);
    s.Field("arrow", &MapInterestPointProduce::arrow);
    s.Field("produceLimitObject", &MapInterestPointProduce::produceLimitObject);
    s.Field("producedAmountObject", &MapInterestPointProduce::producedAmountObject);
    s.Field("producedAmountText", &MapInterestPointProduce::producedAmountText);
    s.Field("popupClosedWidth", &MapInterestPointProduce::popupClosedWidth);
    s.Field("closedPositionOffsetY", &MapInterestPointProduce::closedPositionOffsetY);
}

void MapInterestPointProduce::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MapInterestPointProduce::Construct);
}

void MapInterestPointProduce::Setup(Produce& produce) {
    attachedToProduce_ = &produce;
    const auto& cached = produce.CachedProduceData();
    // The icon comes from the first resource key only. If the keys or the config are missing, the
    // image is left as it was.
    if (configsService_ != nullptr && cached && cached->produceResourcesKeys &&
        !cached->produceResourcesKeys->empty()) {
        if (auto config =
                configsService_->GetResourceBaseConfig(cached->produceResourcesKeys->front())) {
            ShowSprite(produceImage.Get(), config->sprite);
        }
    }
    // Drawn even when the limit is already reached, so the parts hold current values before the
    // fold begins.
    ShowProgress(produce.GetProductionProgressNormalized(), produce.GetProductionTimeLeft(),
                 produce.GetProducedCount());
    const bool limitReached = produce.IsLimitReached();
    ShowLimit(limitReached);
    if (limitReached) {
        // Already folded when the map opens.
        opened_ = false;
        // A duration of 0 gives the fold's tweens no length, so the popup does not visibly close
        // in front of the player.
        PlayCompletedAnimation(0.0f);
    }
}

// Exactly one of the two objects is active at a time: the limit sign or the produced amount.
void MapInterestPointProduce::ShowLimit(bool limitReached) {
    if (engine::GameObject* limit = produceLimitObject.Get()) {
        limit->SetActive(limitReached);
    }
    if (engine::GameObject* amount = producedAmountObject.Get()) {
        amount->SetActive(!limitReached);
    }
}

void MapInterestPointProduce::Update() {
    // Unscaled time keeps the countdown going while game time is stopped.
    processTimer_ -= engine::Time::UnscaledDeltaTime();
    if (processTimer_ > 0.0f) {
        return;
    }
    // Restarts from a full second and drops any overshoot. With frames of 0.3 seconds the timer
    // goes 0.7, 0.4, 0.1, -0.2, so the refresh comes after 1.2 seconds and the next count starts
    // at 1.0 again.
    processTimer_ = 1.0f;
    UpdateVisuals();
}

void MapInterestPointProduce::UpdateVisuals() {
    Produce* produce = attachedToProduce_.Get();
    // A producer that no longer exists leaves the last drawn values in place.
    if (produce == nullptr) {
        return;
    }
    ShowProduction(produce->GetProductionProgressNormalized(), produce->GetProductionTimeLeft(),
                   produce->GetProducedCount(), produce->IsLimitReached());
}

void MapInterestPointProduce::ShowProduction(float progress, std::string timeLeft,
                                             int producedCount, bool limitReached) {
    ShowLimit(limitReached);
    // The refresh that starts the fold skips the progress update. Later ones find opened_ false
    // and write the bar and texts as usual.
    if (limitReached && opened_) {
        opened_ = false;
        PlayCompletedAnimation(COMPLETED_ANIMATION_DURATION);
        return;
    }
    ShowProgress(progress, std::move(timeLeft), producedCount);
}

void MapInterestPointProduce::ShowProgress(float progress, std::string timeLeft,
                                           int producedCount) {
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(progress);
    }
    if (engine::Text* text = timer.Get()) {
        text->SetText(std::move(timeLeft));
    }
    if (engine::Text* amount = producedAmountText.Get()) {
        // Three units read "+3", while none reads a plain "0".
        amount->SetText(producedCount < 1 ? std::to_string(producedCount)
                                          : "+" + std::to_string(producedCount));
    }
}

void MapInterestPointProduce::PlayCompletedAnimation(float animationDuration) {
    FoldProgressPopup(timer.Get(), progressBarRectTransform.Get(), background.Get(),
                      static_cast<float>(popupClosedWidth), animationDuration);
    engine::RectTransform* pointer = arrow.Get();
    if (pointer == nullptr) {
        return;
    }
    // The arrow waits for the first half and moves in the second, ending together with the
    // background: with 0.25 seconds it starts at 0.125 and finishes at 0.25.
    const float half = animationDuration * 0.5f;
    // Must come before both new tweens, as a kill between them would also stop the move just
    // started.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(pointer));
    engine::DoAnchorPosY(*pointer, closedPositionOffsetY, half)
        .SetEase(engine::Ease::InSine)
        .SetDelay(half)
        .SetUpdate(true);
    engine::DoScale(*pointer, 0.8f, half)
        .SetEase(engine::Ease::InSine)
        .SetDelay(half)
        .SetUpdate(true);
}

}  // namespace game
