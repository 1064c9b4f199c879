#pragma once

#include "foundation/contracts/ui/IUIManager.h"

namespace game {

// The screens the enhancer's get-more panel sends the player to, from subsystems above the
// items, named by the composition: the shop (as an IShopDialog), the daily challenges and the
// expedition map; and the radio station it closes.
struct EnhancerGetMoreScreens {
    DialogTypeId shop;
    DialogTypeId challenges;
    DialogTypeId expeditionMap;
    DialogTypeId radioStation;
};

}  // namespace game
