#pragma once

namespace game {

// Offer kinds, configured and saved by number (0 to 46). Only the kinds the remote
// configuration names are listed here; the rest of the numbering belongs to the offers.
enum class OfferTypeId : int {
    Unknown = 0,
    Sandwich_ExpeditionGoldKey = 44,
    Sandwich_Enhancer_V2 = 45,
    Sandwich_CharmsV2 = 46,
};

}  // namespace game
