#pragma once

namespace game {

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
};

// The shards a skin asks for and those the player holds.
class ISkinsBattlepassPageRewards {
public:
    virtual ~ISkinsBattlepassPageRewards() = default;
    virtual int GetRequiredShardAmount(SkinTypeId skin) = 0;
    virtual int GetAcquiredShardAmount(SkinTypeId skin) = 0;
};

// The skins battle pass as the skins feature reads it.
class ISkinsBattlepassFacade {
public:
    virtual ~ISkinsBattlepassFacade() = default;
    virtual ISkinsBattlepassPages& Page() = 0;
    virtual ISkinsBattlepassPageRewards& PageReward() = 0;
};

}  // namespace game
