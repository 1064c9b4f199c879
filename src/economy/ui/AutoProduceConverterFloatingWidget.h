#pragma once

#include "economy/ui/ConverterFloatingWidget.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GetMoreResourcesButton;
class IConfigsService;
class IConverterFacade;
class IInventory;
class ILocalizationService;
class ProduceConverter;
class ProgressBar;

// The gas refinery's widget: the gas held against the limit (held beyond it still reads the
// limit) and the time to the next unit; below the limit a button offers more.
class AutoProduceConverterFloatingWidget final : public ConverterFloatingWidget {
public:
    static constexpr int REWARD_AMOUNT = 1;

    engine::Ref<engine::Image> produceResourceIcon;
    engine::Ref<engine::Text> producedCountText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<GetMoreResourcesButton> getMorePopupButton;

    static void Describe(engine::Schema<AutoProduceConverterFloatingWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConverterFacade& converterFacade, ILocalizationService& localizationService,
                   IConfigsService& configsService, IInventory& inventory);

    void Process() override;

protected:
    void Awake() override;
    void OnSetup(const ConverterConfig& config) override;

private:
    bool CheckForMaxLimit();
    void UpdateView();
    void Skip();
    int Held();

    IConverterFacade* converterFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    ProduceConverter* converter_ = nullptr;
    bool maxLimitReached_ = false;
};

}  // namespace game
