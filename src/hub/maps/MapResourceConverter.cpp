/*
 * Shows a resource converter on the map either as a recipe, with its source and product, or as the
 * popup of its running batch. Setup reads the live converter, lets Show pick the view, and then
 * attaches the popup if a batch is running. The localization service arrives through Construct and
 * is used for the title alone.
 */
#include "hub/maps/MapResourceConverter.h"

#include <string>

#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "hub/maps/MapProgressWidget.h"
#include "hub/maps/MapResourceInfoWidget.h"

namespace game {

void MapResourceConverter::Describe(engine::Schema<MapResourceConverter>& s) {
    s.Base<MapMarker>();
    s.Field("conversionInfo", &MapResourceConverter::conversionInfo);
    s.Field("title", &MapResourceConverter::title);
    s.Field("mapProgressWidget", &MapResourceConverter::mapProgressWidget);
    s.Field("fromResourceInfo", &MapResourceConverter::fromResourceInfo);
    s.Field("toResourceInfo", &MapResourceConverter::toResourceInfo);
}

void MapResourceConverter::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MapResourceConverter::Construct);
}

void MapResourceConverter::Setup(ResourceConverter& converter) {
    const ResourceConverterConfig& config = converter.ResourceConfig();
    const bool converting = converter.InProgress();
    // The view is switched before the popup is set up, so the popup's object is already active
    // when its own Setup runs.
    Show(config, converting);
    MapConverterProgressWidget* progress = mapProgressWidget.Get();
    if (converting && progress != nullptr) {
        const ResourceConfig* product = config.convertTo.Get();
        // A batch can still count as in progress with zero seconds left; it is then passed as
        // completed. A missing product gives an empty sprite address.
        progress->Setup(converter, product != nullptr ? product->sprite : SpriteAddress(),
                        converter.GetSecondsLeft() == 0.0);
    }
}

void MapResourceConverter::Show(const ResourceConverterConfig& config, bool converting) {
    if (engine::GameObject* info = conversionInfo.Get()) {
        info->SetActive(!converting);
    }
    if (MapConverterProgressWidget* progress = mapProgressWidget.Get()) {
        progress->gameObject()->SetActive(converting);
    }
    // The recipe is filled in just when it is visible; while converting, its old texts and icons
    // stay behind the hidden object.
    if (!converting) {
        DisplayConversionInfo(config);
    }
}

void MapResourceConverter::DisplayConversionInfo(const ResourceConverterConfig& config) {
    const ResourceConfig* from = config.convertFrom.Get();
    const ResourceConfig* to = config.convertTo.Get();
    // Without a localization service the key itself is shown.
    auto localized = [this](const std::string& key) {
        return localization_ != nullptr ? localization_->GetLocalizedString(key) : key;
    };
    if (engine::Text* text = title.Get()) {
        // The source resource names the recipe: if its name reads "Wood" and the CRAFTING key
        // reads "Crafting", the title is "Wood Crafting".
        const std::string name =
            from != nullptr && !from->displayName.empty() ? localized(from->displayName) : "";
        text->SetText(name + " " + localized("CRAFTING"));
    }
    if (MapResourceInfoWidget* widget = fromResourceInfo.Get(); widget != nullptr && from) {
        // A recipe side has no amount and is never met, so the text is empty and the check mark
        // stays off.
        widget->Setup(from->sprite, "", false);
    }
    if (MapResourceInfoWidget* widget = toResourceInfo.Get(); widget != nullptr && to) {
        widget->Setup(to->sprite, "", false);
    }
}

}  // namespace game
