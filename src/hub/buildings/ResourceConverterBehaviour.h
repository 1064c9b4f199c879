#pragma once

#include <string>

#include "config/records/ConverterConfig.h"
#include "foundation/contracts/hub/IResourceConverterBuilding.h"
#include "hub/buildings/TimedBuildingBehaviour.h"

namespace game {

class IConverterFacade;
class ResourceConverter;

// The place of a resource converter in the hub: the converter of its configuration is given
// this building, which its waypoint, panel and skip then follow.
class ResourceConverterBehaviour : public TimedBuildingBehaviour,
                                   public IResourceConverterBuilding {
public:
    engine::AssetRef<ResourceConverterConfig> config;

    static void Describe(engine::Schema<ResourceConverterBehaviour>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructConverter(IConverterFacade& converterFacade);

    ResourceConverter* Converter() const { return converter_; }
    const ResourceConfig* ConvertTo() const override;
    std::string GetDebugName() const override;

private:
    ResourceConverter* converter_ = nullptr;
};

}  // namespace game
