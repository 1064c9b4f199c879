/*
 * Computes a trade's remaining time and decides when two trades or offers are equal. Resources are
 * compared through ResourceKeyOf, so a reference with its configuration loaded matches one that
 * only carries the same key as text.
 */
#include "economy/trading/TradeData.h"

#include "foundation/utils/TimeHelper.h"

namespace game {

// With a duration of 600, 250 seconds passed give 350 and 700 give -100. Exactly 600 gives 0, the
// same as an unstarted trade, so check Started() to tell them apart.
int TradeData::SecondsLeft(TimeHelper& clock) const {
    if (!Started()) {
        return 0;
    }
    return tradeOffer.tradeDuration - clock.TimePassedSince(startTime);
}

bool operator==(const TradeData& a, const TradeData& b) {
    return a.startTime == b.startTime && SameOffer(a.tradeOffer, b.tradeOffer);
}

std::string ResourceKeyOf(const engine::AssetRef<ResourceBaseConfig>& resource) {
    return resource.Get() != nullptr ? resource.Get()->key : resource.Key();
}

namespace {

// Two empty entries are equal; an empty one never equals a filled one.
bool SamePack(const std::optional<ResourcePack>& a, const std::optional<ResourcePack>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return a->amount == b->amount && ResourceKeyOf(a->resource) == ResourceKeyOf(b->resource);
}

}  // namespace

bool SameOffer(const TradeOffer& a, const TradeOffer& b) {
    if (ResourceKeyOf(a.offerResource) != ResourceKeyOf(b.offerResource) ||
        a.tradeDuration != b.tradeDuration ||
        a.requiredResourcePacks.size() != b.requiredResourcePacks.size()) {
        return false;
    }
    // The size check above is what makes indexing the second list valid here.
    for (std::size_t i = 0; i < a.requiredResourcePacks.size(); ++i) {
        if (!SamePack(a.requiredResourcePacks[i], b.requiredResourcePacks[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace game
