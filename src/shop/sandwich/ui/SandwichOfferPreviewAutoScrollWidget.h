#pragma once

#include <optional>
#include <vector>

#include "config/remote/OfferTypeId.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ISandwichOfferFacade;
class IUiPool;
class SandwichOfferElementPreviewWidget;

// The shop card's carousel of the steps still to buy: every `delayBetweenScroll` real seconds
// the row moves one preview to the left; on reaching the last preview it puts that one first
// and starts over, so the row runs on without a jump. A lock shows when the next preview is a
// locked step. One step left: no carousel. Disabling stops it.
class SandwichOfferPreviewAutoScrollWidget final : public Widget {
public:
    static constexpr float SINGLE_SCROLL_OFFSET = 295.0F;
    static constexpr float kLockFadeSeconds = 0.15F;

    engine::Ref<engine::Image> lockImage;  // set in the template
    engine::Ref<engine::RectTransform> previewWidgetsParent;
    float previewWidgetsScrollDuration = 0.4F;
    float delayBetweenScroll = 2.0F;
    engine::AnimationCurve previewWidgetsScrollAnimationCurve;

    static void Describe(engine::Schema<SandwichOfferPreviewAutoScrollWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCarousel(IUiPool& uiPool, ISandwichOfferFacade& sandwichOfferFacade);

    void Setup(OfferTypeId kind);

    int CurrentElementIndex() const { return currentElementIndex_; }
    const std::vector<SandwichOfferElementPreviewWidget*>& Previews() const { return previews_; }
    bool CarouselRunning() const { return carousel_.has_value(); }
    // The end of one move: the next preview is in view, and the row starts over from the last.
    void OnMoveCompleted();

protected:
    void OnDisable() override;

private:
    void StopRoutines();
    void Cleanup();
    engine::Task<void> Fill(OfferTypeId kind, engine::CancellationToken token);
    engine::Task<void> Carousel(engine::CancellationToken token);
    void RefreshLock();
    void FadeLock(float alpha, float duration);

    IUiPool* uiPool_ = nullptr;
    ISandwichOfferFacade* sandwich_ = nullptr;
    OfferTypeId offerTypeId_ = OfferTypeId::Unknown;
    int currentElementIndex_ = 0;
    std::vector<SandwichOfferElementPreviewWidget*> previews_;
    std::optional<engine::CancellationTokenSource> fill_;
    std::optional<engine::CancellationTokenSource> carousel_;
    engine::Tween move_;
    engine::Tween lockFade_;
};

}  // namespace game
