#pragma once

#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "liveops/SkinsBattlepassScreens.h"
#include "persistence/records/Resource.h"

// The live-ops services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// The pages of the balance, none claimed, so only the first page is open; shards are what the
// inventory holds of each skin's resource; the pass's dialog opens on a page.
struct SkinsBattlepassFacade final
    : Placeholder<SkinsBattlepassFacade, Serves<ISkinsBattlepassFacade>>,
      ISkinsBattlepassPages,
      ISkinsBattlepassPageRewards {
    using Deps = engine::Deps<IConfigsService, IInventory>;
    SkinsBattlepassFacade(IConfigsService& configs, IInventory& inventory)
        : configs_(configs), inventory_(inventory) {}
    ISkinsBattlepassPages& Page() override { return *this; }
    ISkinsBattlepassPageRewards& PageReward() override { return *this; }
    ISkinsBattlepassScreens& Screens() override { return screens_; }
    int GetPageIndexWithSkin(SkinTypeId skin) override {
        const auto& pages = configs_.RemoteGameConfig().skinsBattlepassBalance.pages;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].freeSkinTypeId == skin || pages[i].premiumSkinTypeId == skin) {
                return static_cast<int>(i);
            }
        }
        engine::log::Error("SkinTypeId " + EnumText(skin) + " not found in any page");
        return -1;
    }
    bool IsPageWithSkinUnlocked(SkinTypeId skin) override {
        // Nothing is claimed, so no page is completed and only the first is open.
        const auto& pages = configs_.RemoteGameConfig().skinsBattlepassBalance.pages;
        return !pages.empty() &&
               (pages.front().freeSkinTypeId == skin || pages.front().premiumSkinTypeId == skin);
    }
    bool IsSkinClaimed(SkinTypeId) override { return false; }
    int GetRequiredShardAmount(SkinTypeId skin) override {
        const auto config = configs_.GetSkinConfig(skin);
        return config != nullptr ? config->requiredAmount : 0;
    }
    int GetAcquiredShardAmount(SkinTypeId skin) override {
        const auto config = configs_.GetSkinConfig(skin);
        const Resource* held = config != nullptr && config->requiredResource.Get() != nullptr
                                   ? inventory_.GetResource(config->requiredResource.Get()->key)
                                   : nullptr;
        return held != nullptr ? held->Amount() : 0;
    }

private:
    IConfigsService& configs_;
    IInventory& inventory_;
    SkinsBattlepassScreens screens_;
};
struct SkinsBattlepassPageService final : Placeholder<SkinsBattlepassPageService> {};
struct SkinsBattlepassLevelRewardService final : Placeholder<SkinsBattlepassLevelRewardService> {};
struct SkinsBattlepassPageRewardService final : Placeholder<SkinsBattlepassPageRewardService> {};
struct SkinsBattlepassCalculatorService final : Placeholder<SkinsBattlepassCalculatorService> {};
struct SkinsBattlepassSaveService final : Placeholder<SkinsBattlepassSaveService> {};
using SkinsBattlepassInstaller =
    FeatureInstaller<SkinsBattlepassFacade, SkinsBattlepassPageService,
                     SkinsBattlepassLevelRewardService, SkinsBattlepassPageRewardService,
                     SkinsBattlepassCalculatorService, SkinsBattlepassSaveService>;

}  // namespace game::pending
