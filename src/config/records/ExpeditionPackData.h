#pragma once

#include <vector>

#include "config/balance/ItemHolders.h"
#include "config/records/InAppPurchaseData.h"
#include "config/records/SpriteAddress.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// One paid expedition pack of the shop: its look, its contents and the zone it waits for.
class ExpeditionPackData : public InAppPurchaseData {
public:
    static void Describe(engine::Schema<ExpeditionPackData>& s);

    SpriteAddress frameSprite;
    SpriteAddress visualSprite;
    std::vector<ResourceHolder> items;
    // Offered only once this zone is unlocked.
    ExpeditionZoneName requiresExpeditionZone{};
    bool available = false;
};

}  // namespace game
