#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "ui/core/Dialog.h"

namespace engine {
class RawImage;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class IScreenshotMaker;
class ITimeService;
class PinchScrollRect;

// The hub map: a fresh top-down picture of the location each time it opens, panned by
// dragging and zoomed by pinch, buttons or slider; game time stands still while it is open.
class MapDialog final : public Dialog {
public:
    static constexpr float ZOOM_INCREMENT_DURATION = 0.1f;
    static constexpr float OPEN_ZOOM_DELAY = 0.1f;
    static constexpr float OPEN_ZOOM_DURATION = 0.4f;

    engine::Ref<Button> closeButtonSecondary;
    engine::Ref<Button> zoomInButton;
    engine::Ref<Button> zoomOutButton;
    engine::Ref<PinchScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> zoomPivot;
    engine::Ref<engine::Text> mapNameText;
    engine::Ref<engine::RawImage> mapImage;
    engine::Ref<engine::Slider> zoomSlider;
    float zoomMaxSteps = 3.0f;
    float minZoom = 1.5f;
    float maxZoom = 3.4f;

    // Every zoom change by pinch, slider or the opening animation.
    engine::Event<> OnZoomAdjust;

    static void Describe(engine::Schema<MapDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(std::vector<IScreenshotMaker*> screenshotMakers, ITimeService& timeService,
                   ILocalizationService& localization);

    void StepIncreaseZoom() { SmoothZoomChange(SteppedSlider(+1.0f)); }
    void StepDecreaseZoom() { SmoothZoomChange(SteppedSlider(-1.0f)); }
    // A pinch's delta, scaled by the frame's real time.
    void OnZoomDeltaChanged(float value);
    void OnZoomValueChanged(float value);
    float CurrentZoom() const { return currentZoomAmount_; }
    // round(value / step) x step, halves to even.
    static float RoundZoomToStep(float value, float step);

protected:
    void BeforeOpen() override;
    void BeforeClose() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float SteppedSlider(float direction) const;
    void UpdateZoomSliderValue(float zoom);
    void SetMapScale(float zoom);
    void SmoothZoomChange(float target);
    void PlayZoomAnimation();
    void TakePicture();

    IScreenshotMaker* screenshotMaker_ = nullptr;
    ITimeService* timeService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    float currentZoomAmount_ = 1.5f;
    engine::Tween zoomTween_;
    engine::Tween openZoomTween_;
    engine::SubscriptionBag controls_;
};

}  // namespace game
