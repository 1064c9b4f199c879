#pragma once

#include <optional>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/binding/UnbuiltPurchaseHandler.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "liveops/SkinsBattlepassScreens.h"
#include "persistence/records/Resource.h"

// The live-ops services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct BattlepassService final : Placeholder<BattlepassService, WithAsyncInit, WithLateTick> {};
// No perk bought yet.
struct PerkService final : Placeholder<PerkService, Serves<IPerkService>> {
    int GetPurchasedMinorPerk() const override { return 0; }
    int GetPurchasedMajorPerk() const override { return 0; }
    engine::Event<>& OnMinorPerkPurchased() override { return minorPurchased; }
    engine::Event<>& OnMajorPerkPurchased() override { return majorPurchased; }
    engine::Event<> minorPurchased;
    engine::Event<> majorPurchased;
};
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
// No advertisements yet, so no banner either.
struct PremiumFacade final : Placeholder<PremiumFacade, WithAsyncInit, WithDispose,
                                         Serves<IPremiumFacade>, Serves<IBannerState>> {
    void RefreshBanner() override {}
    bool IsVipActive() override { return false; }
    bool CanGetRewardForFree() override { return false; }
    bool CanSkipTimeForFree() override { return false; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    engine::Event<> vipPurchased;
    bool IsBannerEnabled() const override { return false; }
    engine::Event<>& OnNoAdsPurchased() override { return noAdsPurchased; }
    engine::Event<> noAdsPurchased;
};
struct PremiumSaveService final : Placeholder<PremiumSaveService> {};
struct PremiumTimeService final : Placeholder<PremiumTimeService> {};
using PremiumInstaller = FeatureInstaller<PremiumFacade, PremiumSaveService, PremiumTimeService>;
struct RaceEventFacade final : Placeholder<RaceEventFacade, WithAsyncInit, WithTick, WithDispose> {
};
struct RaceEventPlayerService final : Placeholder<RaceEventPlayerService> {};
struct RaceEventAnalyticsService final : Placeholder<RaceEventAnalyticsService> {};
struct RaceEventSaveDataService final : Placeholder<RaceEventSaveDataService> {};
struct RaceEventProgressService final : Placeholder<RaceEventProgressService> {};
struct RaceEventParticipantsFactory final : Placeholder<RaceEventParticipantsFactory> {};
struct RaceEventTimeService final : Placeholder<RaceEventTimeService> {};
struct RaceEventBotSkinsService final : Placeholder<RaceEventBotSkinsService> {};
using RaceEventInstaller =
    FeatureInstaller<RaceEventFacade, AndSelf<RaceEventPlayerService>,
                     AndSelf<RaceEventAnalyticsService>, AndSelf<RaceEventSaveDataService>,
                     AndSelf<RaceEventProgressService>, AndSelf<RaceEventParticipantsFactory>,
                     AndSelf<RaceEventTimeService>, AndSelf<RaceEventBotSkinsService>>;
struct ShowRaceEventOfferCommand final : Placeholder<ShowRaceEventOfferCommand> {};
// No boost is sold yet: the damage boost is whatever was set here, none at start. An
// enabled boost counts down with the game's time, the rewarded boost's 180 s unless told.
struct BoostsService final : Placeholder<BoostsService, Serves<IBoostsService>>, engine::ITickable {
    using Contracts =
        engine::Contracts<IPlaceholder<BoostsService>, IBoostsService, engine::ITickable>;
    static constexpr float kRewardedBoostSeconds = 180.0F;

    std::optional<bool> DamageBoostEnabled() override { return damageBoost; }
    std::optional<BoostCountdown> DamageBoostCountdown() override {
        return damageBoost.value_or(false) ? countdown : std::nullopt;
    }
    void EnableTripleDamage(float secondsLeft, const std::string& boostName) override {
        const float seconds = secondsLeft <= -1.0F ? kRewardedBoostSeconds : secondsLeft;
        countdown = BoostCountdown{seconds, seconds};
        lastBoostName = boostName;
        SetDamageBoost(true);
    }
    engine::Event<>& OnDamageBoostChange() override { return damageBoostChange; }
    void Tick() override {
        if (!countdown || !damageBoost.value_or(false)) {
            return;
        }
        countdown->secondsLeft -= engine::Time::DeltaTime();
        if (countdown->secondsLeft <= 0.0F) {
            countdown.reset();
            SetDamageBoost(false);
        }
    }
    void SetDamageBoost(std::optional<bool> enabled) {
        damageBoost = enabled;
        damageBoostChange.Raise();
    }
    std::optional<bool> damageBoost;
    std::optional<BoostCountdown> countdown;
    std::string lastBoostName;
    engine::Event<> damageBoostChange;
};

// The grant handlers of this feature's products, refusing until it is built.
struct VipPurchaseHandler final : UnbuiltPurchaseHandler {
    VipPurchaseHandler() : UnbuiltPurchaseHandler("VipPurchaseHandler") {}
};
struct NoAdsPurchaseHandler final : UnbuiltPurchaseHandler {
    NoAdsPurchaseHandler() : UnbuiltPurchaseHandler("NoAdsPurchaseHandler") {}
};
struct VipV2NoAdsPurchaseHandler final : UnbuiltPurchaseHandler {
    VipV2NoAdsPurchaseHandler() : UnbuiltPurchaseHandler("VipV2NoAdsPurchaseHandler") {}
};
struct VipV2PurchaseHandler final : UnbuiltPurchaseHandler {
    VipV2PurchaseHandler() : UnbuiltPurchaseHandler("VipV2PurchaseHandler") {}
};
struct BattlepassWendrikPurchaseHandler final : UnbuiltPurchaseHandler {
    BattlepassWendrikPurchaseHandler()
        : UnbuiltPurchaseHandler("BattlepassWendrikPurchaseHandler") {}
};
struct BattlepassPremiumPurchaseHandler final : UnbuiltPurchaseHandler {
    BattlepassPremiumPurchaseHandler()
        : UnbuiltPurchaseHandler("BattlepassPremiumPurchaseHandler") {}
};

}  // namespace game::pending
