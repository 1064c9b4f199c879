#include "hub/maps/MapDialog.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "ui/controls/PinchScrollRect.h"
#include "ui/core/Button.h"
#include "world/services/IScreenshotMaker.h"

namespace game {

void MapDialog::Describe(engine::Schema<MapDialog>& s) {
    s.Field("closeButton", static_cast<engine::Ref<Button> MapDialog::*>(&MapDialog::closeButton));
    s.Field("closeButtonSecondary", &MapDialog::closeButtonSecondary);
    s.Field("zoomInButton", &MapDialog::zoomInButton);
    s.Field("zoomOutButton", &MapDialog::zoomOutButton);
    s.Field("scrollRect", &MapDialog::scrollRect);
    s.Field("content", &MapDialog::content);
    s.Field("zoomPivot", &MapDialog::zoomPivot);
    s.Field("mapNameText", &MapDialog::mapNameText);
    s.Field("mapImage", &MapDialog::mapImage);
    s.Field("zoomSlider", &MapDialog::zoomSlider);
    s.Field("zoomMaxSteps", &MapDialog::zoomMaxSteps);
    s.Field("minZoom", &MapDialog::minZoom);
    s.Field("maxZoom", &MapDialog::maxZoom);
}

void MapDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MapDialog::Construct);
}

void MapDialog::Construct(std::vector<IScreenshotMaker*> screenshotMakers,
                          ITimeService& timeService, ILocalizationService& localization) {
    screenshotMaker_ = screenshotMakers.empty() ? nullptr : screenshotMakers.front();
    timeService_ = &timeService;
    localization_ = &localization;
}

void MapDialog::OnEnable() {
    controls_.Clear();
    if (Button* close = closeButtonSecondary.Get()) {
        controls_.Add(close->OnClick, [this] { Close(); });
    }
    if (Button* in = zoomInButton.Get()) {
        controls_.Add(in->OnClick, [this] { StepIncreaseZoom(); });
    }
    if (Button* out = zoomOutButton.Get()) {
        controls_.Add(out->OnClick, [this] { StepDecreaseZoom(); });
    }
    if (PinchScrollRect* scroll = scrollRect.Get()) {
        controls_.Add(scroll->OnZoomDeltaChanged,
                      [this](float delta) { OnZoomDeltaChanged(delta); });
    }
    if (engine::Slider* slider = zoomSlider.Get()) {
        controls_.Add(slider->OnValueChanged, [this](float value) { OnZoomValueChanged(value); });
    }
    PlayZoomAnimation();
}

void MapDialog::OnDisable() {
    controls_.Clear();
    zoomTween_.Kill();
    openZoomTween_.Kill();
}

void MapDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    TakePicture();
    if (engine::Text* title = mapNameText.Get()) {
        title->SetText(localization_ != nullptr ? localization_->GetLocalizedString("MAP") : "MAP");
    }
    if (timeService_ != nullptr) {
        timeService_->PauseGame(0.0f);
    }
}

void MapDialog::BeforeClose() {
    Dialog::BeforeClose();
    if (timeService_ != nullptr) {
        timeService_->ResumeGame(0.0f);
    }
}

void MapDialog::TakePicture() {
    if (screenshotMaker_ == nullptr) {
        // A scene may be built without the map's camera: the map still opens, only bare.
        engine::log::Warning(
            "[MapDialog] " + Name() +
            ": the scene has no screenshot maker, the map opens without its picture");
        return;
    }
    std::shared_ptr<engine::RenderTexture> picture = screenshotMaker_->TakeScreenshot();
    engine::RawImage* image = mapImage.Get();
    if (image == nullptr || picture == nullptr) {
        return;
    }
    image->SetRenderTexture(picture);
    // The content covers the part of the picture that shows the location.
    const engine::Camera* camera = screenshotMaker_->GetCamera();
    engine::RectTransform* scrolled = content.Get();
    const auto* imageRect = dynamic_cast<const engine::RectTransform*>(image->transform());
    if (camera == nullptr || scrolled == nullptr || imageRect == nullptr ||
        camera->orthographicSize <= 0.0f) {
        return;
    }
    const engine::Bounds bounds = screenshotMaker_->GetMapBounds();
    const engine::Vector2 pictureSize = imageRect->Size();
    const float across = 2.0f * camera->orthographicSize;
    scrolled->SetSizeDelta(
        {std::clamp(2.0f * bounds.Extents().x / across * pictureSize.x, 0.0f, pictureSize.x),
         std::clamp(2.0f * bounds.Extents().z / across * pictureSize.y, 0.0f, pictureSize.y)});
}

float MapDialog::RoundZoomToStep(float value, float step) {
    return std::nearbyint(value / step) * step;
}

float MapDialog::SteppedSlider(float direction) const {
    const float step = 1.0f / zoomMaxSteps;
    const float now = zoomSlider ? zoomSlider->Value() : 0.0f;
    return RoundZoomToStep(now + direction * step, step);
}

void MapDialog::OnZoomDeltaChanged(float value) {
    const float zoom = std::clamp(
        currentZoomAmount_ + value * std::clamp(engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f),
        minZoom, maxZoom);
    currentZoomAmount_ = zoom;
    UpdateZoomSliderValue(zoom);
    SetMapScale(zoom);
}

void MapDialog::UpdateZoomSliderValue(float zoom) {
    if (engine::Slider* slider = zoomSlider.Get()) {
        slider->SetValue((zoom - minZoom) / (maxZoom - minZoom));
    }
    OnZoomAdjust.Raise();
}

void MapDialog::OnZoomValueChanged(float value) {
    // A slider value outside 0..1 is clamped through the zoom range.
    const float zoom = std::clamp(minZoom + (maxZoom - minZoom) * value, minZoom, maxZoom);
    currentZoomAmount_ = zoom;
    SetMapScale(zoom);
    OnZoomAdjust.Raise();
}

void MapDialog::SetMapScale(float zoom) {
    engine::RectTransform* scrolled = content.Get();
    engine::RectTransform* pivot = zoomPivot.Get();
    if (scrolled == nullptr || pivot == nullptr) {
        return;
    }
    // Scaled about the pivot, the content goes back behind its siblings.
    engine::Transform* parent = pivot->Parent();
    scrolled->SetParent(pivot, true);
    pivot->SetLocalScale({zoom, zoom, zoom});
    scrolled->SetParent(parent, true);
    scrolled->SetAsFirstSibling();
}

void MapDialog::SmoothZoomChange(float target) {
    engine::Slider* slider = zoomSlider.Get();
    if (slider == nullptr) {
        return;
    }
    zoomTween_.Kill();
    zoomTween_ = engine::TweenManager::Current()
                     .To<float>([slider] { return slider->Value(); },
                                [self = engine::Ref<engine::Slider>(slider)](const float& value) {
                                    if (engine::Slider* live = self.Get()) {
                                        live->SetValue(value);
                                    }
                                },
                                target, ZOOM_INCREMENT_DURATION)
                     .SetEase(engine::Ease::InOutSine)
                     .SetUpdate(true)
                     .SetLink(Watch());
}

void MapDialog::PlayZoomAnimation() {
    currentZoomAmount_ = maxZoom;
    openZoomTween_.Kill();
    auto value = std::make_shared<float>(minZoom * 0.5f);
    openZoomTween_ = engine::TweenManager::Current()
                         .To<float>([value] { return *value; },
                                    [this, value](const float& zoom) {
                                        *value = zoom;
                                        currentZoomAmount_ = zoom;
                                        SetMapScale(zoom);
                                        UpdateZoomSliderValue(zoom);
                                    },
                                    minZoom, OPEN_ZOOM_DURATION)
                         .SetEase(engine::Ease::OutSine)
                         .SetDelay(OPEN_ZOOM_DELAY)
                         .SetUpdate(true)
                         .SetLink(Watch());
}

}  // namespace game
