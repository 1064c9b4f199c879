#pragma once

#include "economy/ui/ConverterFloatingWidget.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Button;
class ClaimButton;
class IConfigsService;
class IConverterFacade;
class IInventory;
class ResourceConverter;
class ResourceConverterClaimAnimation;
class ResourceConverterInProgressFloatingWidget;
class ResourceConverterWarningBadge;

// A resource converter's widget over its building: a slider picks the batch, the convert button
// starts it, and a badge warns, once the slider rests, when the batch makes more than the hub's
// goals still need. While a conversion runs it shows its progress and will not close; its claim
// animation expands the panel when the batch starts and again once it can be claimed.
class ResourceConverterFloatingWidget final : public ConverterFloatingWidget {
public:
    static constexpr float kWarningDelay = 0.075F;

    engine::Ref<engine::Text> convertFromAmount;
    engine::Ref<engine::Text> convertToAmount;
    engine::Ref<engine::Image> convertFromIcon;
    engine::Ref<engine::Image> convertToIcon;
    engine::Ref<engine::GameObject> activeWidget;
    engine::Ref<ResourceConverterWarningBadge> warningMessage;
    engine::Ref<engine::Slider> slider;
    engine::Ref<Button> notEnoughtResourceButton;
    engine::Ref<ClaimButton> claimButton;

    static void Describe(engine::Schema<ResourceConverterFloatingWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConverterFacade& converterFacade, IInventory& inventory,
                   IConfigsService& configsService);

    // Idle: the slider at the balance's default; converting: the progress view.
    void UpdateState();
    ResourceConverter* Converter() const { return converter_; }
    float NormalizedValue() const { return normalizedValue_; }
    ResourceConverterInProgressFloatingWidget* ProgressWidget() const {
        return progressWidget_.Get();
    }
    ResourceConverterClaimAnimation* ClaimAnimation() const { return claimAnimation_.Get(); }

    void Process() override;

protected:
    void Awake() override;
    void OnSetup(const ConverterConfig& config) override;
    bool CanBeClosed() override;

private:
    void UpdateView();
    void SetInteractable(bool interactable);
    void RefreshWarning();
    void Convert();

    IConverterFacade* converterFacade_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ResourceConverter* converter_ = nullptr;
    engine::Ref<ResourceConverterInProgressFloatingWidget> progressWidget_;
    engine::Ref<ResourceConverterClaimAnimation> claimAnimation_;
    bool isOpened_ = false;
    float normalizedValue_ = 0.5F;
    float warningWait_ = -1.0F;  // below 0: no refresh pending
};

}  // namespace game
