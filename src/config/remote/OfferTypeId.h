#pragma once

namespace game {

// Offer kinds, configured and saved by number (0 to 46). Only the kinds the remote
// configuration names are listed here; the rest of the numbering belongs to the offers.
enum class OfferTypeId : int {
    Unknown = 0,
    EnhancerGoods = 1,
    EnhancerPremium = 2,
    EnhancerCharms = 3,
    TripleDamage = 7,
    BossToken = 9,
    Radio = 14,
    ScrapPack = 35,
    GreatEquipmentPack = 36,
    PerkBoosterPack = 37,
    PowerfulEquipmentPack = 38,
    VipV2 = 39,
    VipV2_NoAds = 40,
    SkinsBattlepass = 41,
    Sandwich_ExpeditionGoldKey = 44,
    Sandwich_Enhancer_V2 = 45,
    Sandwich_CharmsV2 = 46,
};

}  // namespace game
