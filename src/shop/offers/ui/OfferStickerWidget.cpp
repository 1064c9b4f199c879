/*
 * Builds one line of markup from a product's discount or value and uses it both as the sticker's
 * text and as the test for showing it. An empty header switches the whole object off, and a later
 * Setup with something to show switches it on again.
 */
#include "shop/offers/ui/OfferStickerWidget.h"

#include <charconv>
#include <utility>

#include "config/records/StoreProductConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void OfferStickerWidget::Describe(engine::Schema<OfferStickerWidget>& s) {
    s.Field("headerText", &OfferStickerWidget::headerText);
}

void OfferStickerWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferStickerWidget::Construct);
}

void OfferStickerWidget::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

// to_chars ignores the locale, so the decimal separator is a point everywhere. It writes no
// terminator, which is why the string is built up to the returned end.
std::string OfferStickerWidget::Percent(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

void OfferStickerWidget::Setup(std::shared_ptr<const StoreProductConfig> config) {
    config_ = std::move(config);
    std::string header;
    // The discount wins when both are set: a discount of 50 with a value of 300 reads "-50%", and
    // the value is not shown.
    if (config_ && config_->isDiscounted) {
        header = "-" + Percent(config_->discount) + "%";
    } else if (config_ && config_->value > 0.0F) {
        const std::string value = localizationService_ != nullptr
                                      ? localizationService_->GetLocalizedString("VALUE")
                                      : "VALUE";
        header = "<size=190%>" + Percent(config_->value) + "%</size>\n" + value;
    }
    gameObject()->SetActive(!header.empty());
    if (engine::Text* text = headerText.Get(); text != nullptr && !header.empty()) {
        text->SetText(header);
    }
}

}  // namespace game
