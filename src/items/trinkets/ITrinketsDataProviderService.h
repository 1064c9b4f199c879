#pragma once

#include <map>

#include "config/records/TrinketConfig.h"

namespace game {

struct CharmData;
struct TrinketData;

// The saved trinket entries of the held inventory record; the very objects, changed in place.
class ITrinketsDataProviderService {
public:
    virtual ~ITrinketsDataProviderService() = default;
    // Null when no entry has the type.
    virtual TrinketData* GetTrinketDataByType(TrinketType type) = 0;
    // Null, logged, for an index outside 0 to 2.
    virtual CharmData* GetCharmDataByIndex(TrinketType type, int charmIndex) = 0;
    // Repairs the entries first when they are not sound; a new map on every call.
    virtual std::map<TrinketType, TrinketData*> GetTrinketsData() = 0;
};

}  // namespace game
