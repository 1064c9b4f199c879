#pragma once

#include "config/balance/SkinTypeId.h"

namespace game {

class Rig;

// Loads the body parts of the bots' skins and puts a skin's parts on a rig.
class IRaceEventBotSkinsService {
public:
    virtual ~IRaceEventBotSkinsService() = default;
    // Starts warming the rig parts in the background and returns at once.
    virtual void Initialize() = 0;
    // Starts loading the skin's five parts and attaches them all once every load has ended.
    virtual void EquipSkin(Rig& rig, SkinTypeId skin) = 0;
};

}  // namespace game
