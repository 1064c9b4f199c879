#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "ui/core/Dialog.h"

namespace engine {
class RawImage;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ILocalizationService;
class IMap;
class IPlayerGameplayFacade;
class IScreenshotMaker;
class ITimeService;
class ITradeService;
class IUiFactory;
class MapInterestPointCamp;
class MapInterestPointGates;
class MapInterestPointProduce;
class MapInterestPointRepairableBuilding;
class MapPlayerIcon;
class MapResourceConverter;
class MapStaticNpcInfo;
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
    void Construct(std::vector<IScreenshotMaker*> screenshotMakers, IUiFactory& uiFactory,
                   ITimeService& timeService, ITradeService& tradeService,
                   ILocalizationService& localization, IMap& map,
                   IPlayerGameplayFacade& playerGameplay);

    void StepIncreaseZoom() { SmoothZoomChange(SteppedSlider(+1.0f)); }
    void StepDecreaseZoom() { SmoothZoomChange(SteppedSlider(-1.0f)); }
    // A pinch's delta, scaled by the frame's real time.
    void OnZoomDeltaChanged(float value);
    void OnZoomValueChanged(float value);
    float CurrentZoom() const { return currentZoomAmount_; }
    // round(value / step) x step, halves to even.
    static float RoundZoomToStep(float value, float step);

    // The interest-point widgets of the last open, in chunk order; a destroyed one reads empty.
    const std::vector<engine::Ref<MapInterestPointCamp>>& CampWidgets() const {
        return campWidgets_;
    }
    const std::vector<engine::Ref<MapInterestPointRepairableBuilding>>& RepairableBuildingWidgets()
        const {
        return repairableBuildingWidgets_;
    }
    const std::vector<engine::Ref<MapResourceConverter>>& ResourceConverterWidgets() const {
        return resourceConverterWidgets_;
    }
    const std::vector<engine::Ref<MapInterestPointProduce>>& ProduceWidgets() const {
        return produceWidgets_;
    }
    // The player's arrow, made on the first open and moved on later ones.
    MapPlayerIcon* PlayerIcon() const { return mapPlayerIcon_.Get(); }
    // Traders' markers included.
    const std::vector<engine::Ref<MapInterestPointGates>>& GatesWidgets() const {
        return gatesWidgets_;
    }
    const std::vector<engine::Ref<MapStaticNpcInfo>>& StaticNpcInfoWidgets() const {
        return staticNpcInfoWidgets_;
    }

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
    // The content covers `size` world units of the picture; once only unless forced.
    void SetContentSize(engine::Vector2 size, bool forced);
    void DisplayLockedChunkOverlays(bool state);
    // The set-ups, then the pause; dropped if the dialog closes or opens again meanwhile.
    engine::Task<void> SetUpAndPause(int open);
    engine::Task<void> SetupCampInterestPoints(int open);
    engine::Task<void> SetupGatesInterestPoints(int open);
    engine::Task<void> SetupRepairableBuilding(int open);
    engine::Task<void> SetupResourceConverters(int open);
    engine::Task<void> SetupProduce(int open);
    engine::Task<void> SetupStaticNpcInfo(int open);
    engine::Task<void> SetupMapPlayerIcon(int open);
    // Puts the player at the centre of the view.
    void UpdateCenteringPlayer();
    engine::Transform* PlayerTransform() const;
    // Creates one widget after another at each point's place; set up and listed while the open
    // that asked is still the current one.
    template <typename W, typename Element>
    engine::Task<void> PlaceWidgets(
        int open, std::vector<engine::Ref<W>>& placed, std::vector<engine::Ref<Element>> elements,
        std::function<engine::Task<W*>(Element&, engine::Transform*, engine::Vector3)> create,
        std::function<void(W&, Element&)> setUp);
    bool IsCurrentOpen(int open) const { return IsActive() && open == openCount_; }
    // Where a world position shows on the map picture, relative to the canvas centre.
    engine::Vector2 GetUIPosition(const engine::Transform& target) const;

    IScreenshotMaker* screenshotMaker_ = nullptr;
    IUiFactory* uiFactory_ = nullptr;
    ITimeService* timeService_ = nullptr;
    ITradeService* tradeService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IMap* map_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    engine::Ref<MapPlayerIcon> mapPlayerIcon_;
    int openCount_ = 0;
    bool isContentSizeSet_ = false;
    std::vector<engine::Ref<MapInterestPointCamp>> campWidgets_;
    std::vector<engine::Ref<MapInterestPointRepairableBuilding>> repairableBuildingWidgets_;
    std::vector<engine::Ref<MapResourceConverter>> resourceConverterWidgets_;
    std::vector<engine::Ref<MapInterestPointProduce>> produceWidgets_;
    std::vector<engine::Ref<MapStaticNpcInfo>> staticNpcInfoWidgets_;
    std::vector<engine::Ref<MapInterestPointGates>> gatesWidgets_;
    float currentZoomAmount_ = 1.5f;
    engine::Tween zoomTween_;
    engine::Tween openZoomTween_;
    engine::SubscriptionBag controls_;
};

}  // namespace game
