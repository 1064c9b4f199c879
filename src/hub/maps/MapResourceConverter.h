/*
 * Presents a converter as a map marker with two exclusive views, a recipe and a progress popup.
 * Setup is the entry point for a live converter and goes through Show, which needs just a
 * configuration and a flag.
 */
#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "hub/MapMarkers.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class MapConverterProgressWidget;
class MapResourceInfoWidget;
class ResourceConverter;
class ResourceConverterConfig;

// A resource converter on the hub map: what it turns into what while idle, its running
// batch while converting.
class MapResourceConverter final : public MapMarker, public engine::IInjectable {
public:
    engine::Ref<engine::GameObject> conversionInfo;
    engine::Ref<engine::Text> title;
    engine::Ref<MapConverterProgressWidget> mapProgressWidget;
    engine::Ref<MapResourceInfoWidget> fromResourceInfo;
    engine::Ref<MapResourceInfoWidget> toResourceInfo;

    static void Describe(engine::Schema<MapResourceConverter>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService) {
        localization_ = &localizationService;
    }

    void Setup(ResourceConverter& converter);
    // Switches the views without attaching the popup to a converter; Setup does that.
    void Show(const ResourceConverterConfig& config, bool converting);

private:
    void DisplayConversionInfo(const ResourceConverterConfig& config);

    // Null until Construct runs; titles then fall back to the raw keys.
    ILocalizationService* localization_ = nullptr;
};

}  // namespace game
