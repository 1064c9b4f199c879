#pragma once

#include "config/balance/SkinTypeId.h"
#include "engine/core/Event.h"

namespace game {

// The player's equipped skin, which picks how the avatar is dressed.
class IPlayerSkinService {
public:
    virtual ~IPlayerSkinService() = default;
    // Chooses the rig strategy from the equipped skin.
    virtual void Initialize() = 0;
    virtual SkinTypeId GetEquippedSkin() = 0;
    // Wears the skin (the record is written with the next save) and rebuilds the avatar.
    virtual void Equip(SkinTypeId skin) = 0;
    virtual bool IsEquipped(SkinTypeId skin) = 0;
    virtual engine::Event<SkinTypeId>& OnSkinEquipped() = 0;
};

}  // namespace game
