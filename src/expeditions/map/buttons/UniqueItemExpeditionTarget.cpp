/*
 * Answers a unique-item button's questions by finding the first uncollected item and asking the
 * zones facade which level holds it. Nothing is cached: each question runs the search again, so
 * list order sets the priority.
 */
#include "expeditions/map/buttons/UniqueItemExpeditionTarget.h"

#include "config/records/ResourceConfigs.h"
#include "expeditions/IZonesFacade.h"

namespace game {

UniqueItemExpeditionTarget::UniqueItemExpeditionTarget(std::vector<UniqueItemTemplate> items,
                                                       IsCollected isCollected)
    : items_(std::move(items)), isCollected_(std::move(isCollected)) {}

std::string UniqueItemExpeditionTarget::FirstNonCollectedKey() const {
    for (const UniqueItemTemplate& item : items_) {
        // Without a check every item counts as missing. With A collected and B and C not, B's key
        // is returned.
        if (!isCollected_ || !isCollected_(item.id)) {
            return item.resource != nullptr ? item.resource->Key() : std::string();
        }
    }
    return {};
}

std::optional<SpecificExpedition> UniqueItemExpeditionTarget::Level(IZonesFacade& zones) const {
    const std::string key = FirstNonCollectedKey();
    if (key.empty()) {
        return std::nullopt;
    }
    return zones.GetExpeditionWithItem(key);
}

bool UniqueItemExpeditionTarget::HasLevel(IZonesFacade& zones) const {
    return AreAllItemsCollected() || Level(zones).has_value();
}

bool UniqueItemExpeditionTarget::IsAvailable(IZonesFacade& zones) const {
    const std::optional<SpecificExpedition> level = Level(zones);
    // A missing level counts as available, so callers that need a real destination must also ask
    // Level or HasLevel.
    return !level || zones.IsZoneReached(level->zoneName);
}

}  // namespace game
