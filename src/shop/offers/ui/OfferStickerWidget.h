#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class StoreProductConfig;

// A product's sticker: its discount ("-50%"), else its value, else hidden.
class OfferStickerWidget final : public Widget {
public:
    engine::Ref<engine::Text> headerText;  // set in the template

    static void Describe(engine::Schema<OfferStickerWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService);

    void Setup(std::shared_ptr<const StoreProductConfig> config);

    // A percentage in its shortest form: 50 reads "50", 12.5 "12.5".
    static std::string Percent(float value);

private:
    ILocalizationService* localizationService_ = nullptr;
    std::shared_ptr<const StoreProductConfig> config_;
};

}  // namespace game
