#pragma once

#include "economy/ui/CourierConverterWidget.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class IConverterFacade;
class IInventory;
class ILocalizationService;
class ISpriteFlight;
class ProgressBar;
class ResourceConverter;
enum class ClaimState;
enum class ConverterState;

// A resource converter's card in the courier's list. Idle it chooses the batch (slider, input
// and output, craft once the input is held, a warning when the batch makes more than the hub
// still needs); running it shows time left, progress and what was made, with skip (and cancel
// where the remote switch allows it), then "COMPLETED" and claim. Claims and cancels that made
// something fly the output to the HUD.
class CourierResourceConverterWidget final : public CourierConverterWidget {
public:
    static constexpr float kWarningDelay = 0.075F;
    static constexpr float kWarningFadeDuration = 0.1F;
    static constexpr const char* kCompleted = "COMPLETED";
    static constexpr const char* kNotEnoughResources = "NOT_ENOUGH_RESOURCES";
    static constexpr float kPopupDuration = 1.0F;
    static constexpr engine::Color kFinishedColor{0.27F, 0.99F, 0.18F, 1.0F};

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> buttons;
    engine::Ref<Button> activeButton;
    engine::Ref<Button> disabledButton;
    engine::Ref<Button> claimButton;
    engine::Ref<Button> skipButton;
    engine::Ref<Button> splitTestCancelButton;
    engine::Ref<Button> splitTestSkipButton;
    engine::Ref<engine::CanvasGroup> tooManyHeaderCanvasGroup;
    // The batch chooser.
    engine::Ref<engine::GameObject> activeWidget;
    engine::Ref<engine::Text> convertFromAmount;
    engine::Ref<engine::Text> convertToAmount;
    engine::Ref<engine::Image> convertFromIcon;
    engine::Ref<engine::Image> convertToIcon;
    engine::Ref<engine::Slider> slider;
    engine::Ref<Button> notEnoughtResourceButton;
    // The running batch.
    engine::Ref<engine::GameObject> progressWidget;
    engine::Ref<engine::Text> producedText;
    engine::Ref<engine::Text> timeLeftText;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<ProgressBar> progressBar;

    static void Describe(engine::Schema<CourierResourceConverterWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConverterFacade& converterFacade, IInventory& inventory,
                   IConfigsService& configs, ILocalizationService& localizationService,
                   ISpriteFlight& spriteFlight);

    void Init(IConverter& converter) override;
    void UpdateView() override;
    void SetButtonState(ClaimState state);
    float NormalizedValue() const { return normalizedValue_; }
    // Whether the warning header is fading (or faded) in.
    bool TooManyResourcesWarningShown() const { return warningShown_; }
    void ShowTooManyResourcesWarning();
    void HideTooManyResourcesWarning();

    void OnSliderValueChanged(float value);
    void OnCraftClicked();
    void OnDisabledClicked();
    void OnClaimClicked();
    void OnSkipClicked();
    void OnCancelClicked();

    void Process() override;

protected:
    void Awake() override;

private:
    void SetupActiveWidget();
    void UpdateActiveView();
    void SetInteractable(bool interactable);
    void SetupProgressWidget();
    void UpdateProgressView();
    void RefreshTooManyResourcesWarning();
    void FadeWarning(float alpha);
    void HandleConverterStateChanged(ConverterState state);
    void PlayClaimAnimation(const engine::Vector3& spawnPosition, int amount);
    engine::Vector3 PositionOf(const engine::GameObject* part) const;

    IConverterFacade* converterFacade_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    ISpriteFlight* spriteFlight_ = nullptr;
    ResourceConverter* converter_ = nullptr;
    engine::ScopedSubscription stateSubscription_;
    engine::Color initialColor_{1.0F, 1.0F, 1.0F, 1.0F};
    float normalizedValue_ = 0.5F;
    float warningWait_ = -1.0F;  // below 0: no refresh pending
    bool isFinished_ = false;
    bool warningShown_ = false;
    engine::Tween warningFade_;
};

}  // namespace game
