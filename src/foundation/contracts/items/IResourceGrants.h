#pragma once

#include <string>
#include <string_view>

namespace game {

// Adds to a resource by its key, for callers below the resource records.
class IResourceGrants {
public:
    virtual ~IResourceGrants() = default;
    // A key without configuration is logged and nothing is added.
    virtual void AddResource(const std::string& key, int amount, std::string_view source) = 0;
};

}  // namespace game
