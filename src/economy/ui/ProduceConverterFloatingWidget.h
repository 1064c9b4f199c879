/*
 * Declares a floating widget whose state falls into three groups: scene references named in the
 * schema, services handed over by injection, and the converter bound at setup. The services must
 * be in place before setup, because the converter is looked up through one of them. Once bound,
 * the per-call refresh and the button handlers all work on that same converter.
 */
#pragma once

#include "economy/ui/ConverterFloatingWidget.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class ClaimButton;
class IConfigsService;
class ICoroutineRunner;
class IConverterFacade;
class ILocalizationService;
class ISpriteFlight;
class ProduceConverter;
class ProgressBar;
class SmallProduceFloatingWidget;

// The oil extractor's widget: units made against the limit, the time to the next, claim and
// skip. It never goes back to the pool: away from the player it shows its small form.
class ProduceConverterFloatingWidget final : public ConverterFloatingWidget {
public:
    engine::Ref<engine::Image> produceResourceIcon;
    engine::Ref<engine::Text> producedCountText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<ProgressBar> progressBar;
    // The full form's root, switched on by setup and off by a close request.
    engine::Ref<engine::GameObject> activeWidget;
    engine::Ref<ClaimButton> claimButton;
    engine::Ref<Button> skipButton;

    static void Describe(engine::Schema<ProduceConverterFloatingWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConverterFacade& converterFacade, ILocalizationService& localizationService,
                   IConfigsService& configsService, ISpriteFlight& spriteFlight,
                   ICoroutineRunner& runner);

    // Null before setup, or when setup found no converter for the config.
    ProduceConverter* Converter() const { return converter_; }
    SmallProduceFloatingWidget* SmallWidget() const { return smallWidget_.Get(); }

    void Process() override;

protected:
    void Awake() override;
    void OnSetup(const ConverterConfig& config) override;
    bool CanBeClosed() override;

private:
    // This and UpdateView() dereference converter_ unchecked, so test it before calling them.
    void CheckForMaxLimit();
    void UpdateView();
    void Claim();
    void Skip();

    // The services are borrowed and must outlive the widget.
    IConverterFacade* converterFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ISpriteFlight* spriteFlight_ = nullptr;
    ICoroutineRunner* runner_ = nullptr;
    ProduceConverter* converter_ = nullptr;
    engine::Ref<SmallProduceFloatingWidget> smallWidget_;
    // Overwritten from the converter on each refresh.
    bool maxLimitReached_ = false;
};

}  // namespace game
