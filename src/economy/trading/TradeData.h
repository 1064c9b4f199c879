#pragma once

#include <string>

#include "config/records/TradeOffers.h"

namespace game {

class TimeHelper;

// A trade as the partners list it: an offer, and its start ("yyyy/MM/dd HH:mm:ss", server
// time) once started; empty while it is only offered.
struct TradeData {
    TradeOffer tradeOffer;
    std::string startTime;

    bool Started() const { return !startTime.empty(); }
    // The duration minus the whole seconds since the start; 0 unstarted, negative once done.
    int SecondsLeft(TimeHelper& clock) const;

    // Equal offers and equal start texts.
    friend bool operator==(const TradeData& a, const TradeData& b);
};

// The key of the resource a reference names: its configuration's key, else the reference text.
std::string ResourceKeyOf(const engine::AssetRef<ResourceBaseConfig>& resource);

// Same reward resource, same duration and the same price pack by pack, over both whole lists:
// a price with an extra pack is another trade. Names, tier, type and amount are not compared.
bool SameOffer(const TradeOffer& a, const TradeOffer& b);

}  // namespace game
