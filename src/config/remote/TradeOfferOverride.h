#pragma once

#include <string>
#include <vector>

#include "config/remote/ResourcePackOverride.h"
#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

// Remote change of one configured trade offer. Negative numbers keep the configured values;
// the required packs are used only when there are two or more.
struct TradeOfferOverride {
    std::string id;
    int tradeDuration = 1800;
    int offerResourceAmount = 0;
    std::vector<ResourcePackOverride> requiredResourcePacks;

    static void Describe(engine::Schema<TradeOfferOverride>& schema);
};

}  // namespace game
