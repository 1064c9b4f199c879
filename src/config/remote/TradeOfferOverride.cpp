/*
 * Names the members of a trade offer override for the schema, including the nested list of
 * required resource packs.
 */
#include "config/remote/TradeOfferOverride.h"

namespace game {

void TradeOfferOverride::Describe(engine::Schema<TradeOfferOverride>& schema) {
    CONFIG_MEMBER(schema, TradeOfferOverride, id);
    CONFIG_MEMBER(schema, TradeOfferOverride, tradeDuration);
    CONFIG_MEMBER(schema, TradeOfferOverride, offerResourceAmount);
    CONFIG_MEMBER(schema, TradeOfferOverride, requiredResourcePacks);
}

}  // namespace game
