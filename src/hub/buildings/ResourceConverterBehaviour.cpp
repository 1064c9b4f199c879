/*
 * Links a placed building to the converter of its configuration. During injection the base
 * receives its services first, then the facade is asked for the converter, which is told about
 * this building. Without a converter the building logs an error and stays unlinked.
 */
#include "hub/buildings/ResourceConverterBehaviour.h"

#include "config/records/ResourceConfigs.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"

namespace game {

void ResourceConverterBehaviour::Describe(engine::Schema<ResourceConverterBehaviour>& s) {
    s.Base<TimedBuildingBehaviour>();
    s.Field("config", &ResourceConverterBehaviour::config);
}

void ResourceConverterBehaviour::InjectFrom(engine::IInstantiator& instantiator) {
    // The base goes first so that its services are already set when the converter is handed this
    // building.
    TimedBuildingBehaviour::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceConverterBehaviour::ConstructConverter);
}

void ResourceConverterBehaviour::ConstructConverter(IConverterFacade& converterFacade) {
    converter_ = converterFacade.GetConverter<ResourceConverter>(config.Get());
    if (converter_ == nullptr) {
        // The configuration itself may be null here, so the message falls back to an empty name.
        const ResourceConverterConfig* converterConfig = config.Get();
        engine::log::Error(gameObject()->Name() + ": Converter for " +
                           (converterConfig != nullptr ? converterConfig->name : std::string()) +
                           " is null");
        return;
    }
    converter_->AssignBuilding(*this);
}

const ResourceConfig* ResourceConverterBehaviour::ConvertTo() const {
    const ResourceConverterConfig* converterConfig = config.Get();
    return converterConfig != nullptr ? converterConfig->convertTo.Get() : nullptr;
}

// An output with the key iron gives iron_resource_converter; without a configuration or an output
// only the suffix remains.
std::string ResourceConverterBehaviour::GetDebugName() const {
    const ResourceConfig* output = ConvertTo();
    return (output != nullptr ? output->key : std::string()) + "_resource_converter";
}

}  // namespace game
