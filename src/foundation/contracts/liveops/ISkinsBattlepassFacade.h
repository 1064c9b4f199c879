#pragma once

#include "engine/tasks/Task.h"

namespace game {

class IUIManager;
enum class SkinTypeId : int;

// Where each skin stands in the skins battle pass's pages.
class ISkinsBattlepassPages {
public:
    virtual ~ISkinsBattlepassPages() = default;
    // The first page whose free or premium skin it is; -1 (logged) when none is.
    virtual int GetPageIndexWithSkin(SkinTypeId skin) = 0;
    // The skin's page is the first one or follows a fully completed page.
    virtual bool IsPageWithSkinUnlocked(SkinTypeId skin) = 0;
    virtual bool IsSkinClaimed(SkinTypeId skin) = 0;
    // Whether some shown page holds a level reward to claim now.
    virtual bool IsAnyRewardCanBeClaimed() = 0;
};

// The shards a skin asks for and those the player holds.
class ISkinsBattlepassPageRewards {
public:
    virtual ~ISkinsBattlepassPageRewards() = default;
    virtual int GetRequiredShardAmount(SkinTypeId skin) = 0;
    virtual int GetAcquiredShardAmount(SkinTypeId skin) = 0;
};

// The pass's dialog as the skins screens open it, through the scene's UI manager.
class ISkinsBattlepassScreens {
public:
    virtual ~ISkinsBattlepassScreens() = default;
    // Makes the pass's dialog when needed and opens it on the page; false when it cannot.
    virtual engine::Task<bool> OpenOnPage(IUIManager& uiManager, int page) = 0;
    // As OpenOnPage, coming from the shop: closing the pass leads to the zombie-nests map.
    virtual engine::Task<bool> OpenOnPageFromShop(IUIManager& uiManager, int page) = 0;
};

// A curtain beside the shop's skins offer, tinted for the skin it frames.
class ISkinsBattlepassCurtain {
public:
    virtual ~ISkinsBattlepassCurtain() = default;
    // Tints it for the skin over `duration` seconds (0: at once).
    virtual void Setup(SkinTypeId skin, float duration) = 0;
    virtual void ResetWidth() = 0;
};

// The skins battle pass as the skins feature reads it.
class ISkinsBattlepassFacade {
public:
    virtual ~ISkinsBattlepassFacade() = default;
    virtual ISkinsBattlepassPages& Page() = 0;
    virtual ISkinsBattlepassPageRewards& PageReward() = 0;
    virtual ISkinsBattlepassScreens& Screens() = 0;
};

}  // namespace game
