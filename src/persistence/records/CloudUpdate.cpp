/*
 * Makes and applies corrections to the resource counts of an inventory in memory. UpdateRaw
 * compares its identifier with the one in the main record, then works through the requests in
 * order. The two records belong together, as the identifier in one tells that the counts in the
 * other were changed, so a caller has to save both.
 */
#include "persistence/records/CloudUpdate.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/Guid.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"

namespace game {

void ResourceCloudRequest::Describe(engine::Schema<ResourceCloudRequest>& s) {
    s.Field("key", &ResourceCloudRequest::key);
    s.Field("count", &ResourceCloudRequest::count);
    s.Field("type", &ResourceCloudRequest::type);
}

CloudUpdate::CloudUpdate() : updateIdentifier(engine::Guid::NewGuid().ToString()) {}

void CloudUpdate::UpdateRaw(GameSaveDataV2& gameData, InventorySaveData& inventory) const {
    if (gameData.lastCloudUpdateGuid == updateIdentifier) {
        return;
    }
    // Set ahead of the loop and whatever the requests find, so a correction that matches no entry
    // counts as applied too.
    gameData.lastCloudUpdateGuid = updateIdentifier;
    auto& resources = inventory.collectedResources;
    for (const ResourceCloudRequest& request : resourceRequests) {
        const auto entry =
            std::find_if(resources.begin(), resources.end(),
                         [&](const ResourceInfo& r) { return r.Key == request.key; });
        if (entry == resources.end()) {
            continue;
        }
        // Counts come from a document; the sum is clamped rather than left to overflow.
        std::int64_t amount = entry->Amount;
        // Each request starts from the result of the one before: from 5, an Add of 3 gives 8, and
        // a Remove of 10 then gives -2, which drops the entry below.
        switch (request.type) {
            case ResourceRequestType::Add:
                amount += request.count;
                break;
            case ResourceRequestType::Remove:
                amount -= request.count;
                break;
            case ResourceRequestType::Set:
                amount = request.count;
                break;
        }
        entry->Amount = static_cast<int>(std::clamp<std::int64_t>(
            amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        // The erase invalidates the iterator, which is why the next request searches again from
        // the start.
        if (entry->Amount < 1) {
            resources.erase(entry);
        }
    }
}

void CloudUpdate::Describe(engine::Schema<CloudUpdate>& s) {
    s.Field("resourceRequests", &CloudUpdate::resourceRequests);
    s.Field("updateIdentifier", &CloudUpdate::updateIdentifier);
}

}  // namespace game
