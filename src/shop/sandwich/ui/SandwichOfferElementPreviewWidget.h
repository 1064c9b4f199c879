#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class ILocalizationService;
class IStoreFacade;
class StoreProductConfig;

// One unbought step in the shop card's carousel: its reward, the resource's item background
// and the step's price (or "FREE").
class SandwichOfferElementPreviewWidget final : public Widget {
public:
    engine::Ref<engine::Image> background;  // set in the template
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> fakeButton;
    engine::Ref<engine::Text> priceText;

    static void Describe(engine::Schema<SandwichOfferElementPreviewWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPreview(IConfigsService& configsService,
                          ILocalizationService& localizationService, IStoreFacade& storeFacade);

    void Setup(std::shared_ptr<const StoreProductConfig> step);
    const std::shared_ptr<const StoreProductConfig>& ProductConfig() const {
        return productConfig_;
    }

private:
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IStoreFacade* store_ = nullptr;
    std::shared_ptr<const StoreProductConfig> productConfig_;
};

}  // namespace game
