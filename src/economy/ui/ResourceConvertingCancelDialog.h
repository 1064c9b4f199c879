#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class ProgressBar;
class ResourceConverter;

// Shows a running conversion and cancels it: the output made so far is granted and the unused
// input returned. Closes by itself once the job completes.
class ResourceConvertingCancelDialog final : public Dialog {
public:
    engine::Ref<engine::Image> fromResourceImage;
    std::vector<engine::Ref<engine::Image>> toResourceImages;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> timeLeftText;
    engine::Ref<engine::Text> convertedProgressText;
    engine::Ref<engine::Text> convertedAmountText;
    engine::Ref<Button> cancelButton;

    static void Describe(engine::Schema<ResourceConvertingCancelDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCancel(ILocalizationService& localizationService);

    // The caller opens the dialog afterwards.
    void Setup(ResourceConverter& converter);
    void Process(float deltaTime) override;
    ResourceConverter* Converter() const { return converter_; }

protected:
    void BeforeOpen() override;
    void BeforeClose() override;

private:
    void Refresh();
    void CancelConversion();

    ILocalizationService* localizationService_ = nullptr;
    ResourceConverter* converter_ = nullptr;
    engine::SubscriptionId cancelSubscription_ = 0;
};

}  // namespace game
