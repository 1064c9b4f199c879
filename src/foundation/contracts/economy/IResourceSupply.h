#pragma once

#include <optional>
#include <string>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Where the economy sells or makes a resource, as the world's guidance asks it. Keys compare
// as ordinal text.
class IResourceSupply {
public:
    struct ConverterMatch {
        // The converter's building; null for a converter without one.
        engine::Transform* building = nullptr;
    };

    virtual ~IResourceSupply() = default;
    // The first unlocked resource converter, in the converters' order, that converts to the
    // key; producers never count. Empty when none does.
    virtual std::optional<ConverterMatch> FindConverterTo(const std::string& resourceKey) = 0;
    // Whether a trade of the trader kind, running or on offer, offers the key.
    virtual bool TraderOffers(const std::string& resourceKey) = 0;
    // Opens the trader dialog when the scene's UI has one; false when it has none.
    virtual bool TryOpenTraderDialog() = 0;
    virtual void OpenCourierDialog() = 0;
};

}  // namespace game
