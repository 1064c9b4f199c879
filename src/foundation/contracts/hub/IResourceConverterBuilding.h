#pragma once

namespace game {

class ResourceConfig;

// A resource converter's building as its map chunk gathers it.
class IResourceConverterBuilding {
public:
    virtual ~IResourceConverterBuilding() = default;
    // The resource it converts to; null without a configuration.
    virtual const ResourceConfig* ConvertTo() const = 0;
};

}  // namespace game
