#pragma once

#include "config/records/LightConfig.h"
#include "config/records/LootTableConfig.h"
#include "config/records/QualityConfig.h"
#include "config/records/WireMiniGameConfig.h"
#include "config/records/ZombieNestsVisualsConfig.h"
#include "engine/assets/NamedAsset.h"

// Configuration assets the configuration service loads and hands out as they are. Their
// owning features give them their members.
namespace game {

#define ASHCAMP_HELD_CONFIG(Name)                                                       \
    class Name : public engine::NamedAsset {                                            \
    public:                                                                             \
        static void Describe(engine::Schema<Name>& s) { s.Base<engine::NamedAsset>(); } \
    }

ASHCAMP_HELD_CONFIG(MerchantSellResourcesConfig);
ASHCAMP_HELD_CONFIG(CarVisualsConfig);
ASHCAMP_HELD_CONFIG(MerchantItemsConfig);
ASHCAMP_HELD_CONFIG(BattlepassConfig);
ASHCAMP_HELD_CONFIG(BattlepassPurchaseWidgetConfig);
ASHCAMP_HELD_CONFIG(NotificationsInfoConfig);

#undef ASHCAMP_HELD_CONFIG

}  // namespace game
