#pragma once

#include "economy/ui/CourierConverterWidget.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ClaimButton;
class ILocalizationService;
class ISpriteFlight;
class ProduceConverter;
class ProgressBar;
enum class ClaimState;

// A producer's card in the courier's list: what it made of its limit and the time to the next
// unit; claim once a unit is made, then the units fly to the HUD. Full, it reads the localized
// "COMPLETED" on a green bar. Skipping is offered by the button's own skip face only.
class CourierProduceConverterWidget final : public CourierConverterWidget {
public:
    static constexpr const char* kCompleted = "COMPLETED";
    static constexpr const char* kNotEnoughResources = "NOT_ENOUGH_RESOURCES";
    static constexpr float kPopupDuration = 1.0F;
    static constexpr engine::Color kFinishedColor{0.27F, 0.99F, 0.18F, 1.0F};

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Image> icon;
    engine::Ref<ClaimButton> claimButton;
    // The running production.
    engine::Ref<engine::Image> producedIcon;
    engine::Ref<engine::Text> producedText;
    engine::Ref<engine::Text> timeLeftText;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<ProgressBar> progressBar;

    static void Describe(engine::Schema<CourierProduceConverterWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService, ISpriteFlight& spriteFlight);

    // A converter of another kind leaves the card empty.
    void Init(IConverter& converter) override;
    void UpdateView() override;
    void SetButtonState(ClaimState state);

    void Process() override;

protected:
    void Awake() override;

private:
    void Tick();
    void OnClaimClicked();
    void OnDisabledClicked();
    void OnSkipClaimed();

    ILocalizationService* localizationService_ = nullptr;
    ISpriteFlight* spriteFlight_ = nullptr;
    ProduceConverter* converter_ = nullptr;
    engine::Color initialColor_{1.0F, 1.0F, 1.0F, 1.0F};
};

}  // namespace game
