#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/contracts/expeditions/SpecificExpedition.h"
#include "foundation/contracts/items/UniqueItemTemplate.h"

namespace game {

class IZonesFacade;

// Where a unique-item button leads: the level holding the first item not collected yet.
class UniqueItemExpeditionTarget {
public:
    using IsCollected = std::function<bool(const std::string& itemId)>;

    UniqueItemExpeditionTarget(std::vector<UniqueItemTemplate> items, IsCollected isCollected);

    // The resource key of the first item not collected; empty when all are (or none given).
    std::string FirstNonCollectedKey() const;
    bool AreAllItemsCollected() const { return FirstNonCollectedKey().empty(); }
    // The level holding the first missing item; none when all are collected or no level does.
    std::optional<SpecificExpedition> Level(IZonesFacade& zones) const;
    // True when all are collected or no level holds the item (the button hides then);
    // otherwise whether that level's zone is reached.
    bool IsAvailable(IZonesFacade& zones) const;
    bool HasLevel(IZonesFacade& zones) const;

private:
    std::vector<UniqueItemTemplate> items_;
    IsCollected isCollected_;
};

}  // namespace game
