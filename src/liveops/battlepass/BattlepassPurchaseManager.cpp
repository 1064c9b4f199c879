/*
 * Keeps the owned tiers and claimed reward guids in the saved BattlepassData record and turns a
 * reward holder into a payout. A claim picks the reward variant, passes three gates, is granted by
 * kind through the inventory, the reward service or the crate manager, and only then has its guid
 * saved. The guid is the only mark of a claim, so holders sharing one would count as claimed
 * together. Completed levels, the season and the tool level come from the pass service.
 */
#include "liveops/battlepass/BattlepassPurchaseManager.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/RewardPack.h"
#include "config/records/StoreProductConfig.h"
#include "economy/resources/IRewardService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopRequests.h"

namespace game {

BattlepassPurchaseManager::BattlepassPurchaseManager(IBattlepassService& service,
                                                     ISaveDataService& saves, IInventory& inventory,
                                                     IConfigsService& configs,
                                                     IRewardService& rewards, IShopManager& shop,
                                                     IAnalyticsService& analytics)
    : service_(service),
      saves_(saves),
      inventory_(inventory),
      configs_(configs),
      rewards_(rewards),
      shop_(shop),
      analytics_(analytics) {
    // The free tier is recorded like a paid one, so its rewards pass the same ownership check.
    // This loads the record, and may save it, during construction; of the services only saves_ is
    // used here.
    AddBattlepass(BattlepassType::Free);
}

std::shared_ptr<BattlepassData> BattlepassPurchaseManager::Record() {
    return saves_.LoadData<BattlepassData>();
}

void BattlepassPurchaseManager::AddBattlepass(BattlepassType type) {
    const auto record = Record();
    const std::string name = EnumText(type);
    auto& owned = record->activeBattlepasses;
    // Tiers are stored by name. The check keeps a repeated purchase, or the next construction,
    // from adding a second entry, and skips the save.
    if (std::find(owned.begin(), owned.end(), name) != owned.end()) {
        return;
    }
    owned.push_back(name);
    saves_.SaveData(record);
}

bool BattlepassPurchaseManager::Unlock(BattlepassType type) {
    AddBattlepass(type);
    // Raised after the tier is saved, so listeners already see it as bought.
    premiumpassPurchased_.Raise();
    return true;
}

bool BattlepassPurchaseManager::IsBattlepassBought(BattlepassType type) {
    const auto& owned = Record()->activeBattlepasses;
    return std::find(owned.begin(), owned.end(), EnumText(type)) != owned.end();
}

bool BattlepassPurchaseManager::IsClaimed(const std::string& guid) {
    const auto& claimed = Record()->claimedRewards;
    return std::find(claimed.begin(), claimed.end(), guid) != claimed.end();
}

bool BattlepassPurchaseManager::IsUnlocked(const BattlepassRewardHolder& holder) {
    return service_.IsLevelCompleted(holder.level);
}

int BattlepassPurchaseManager::GetFirstNotClaimed() {
    const BattlepassSeasonConfig* season = service_.Season();
    if (season == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < season->levels.size(); ++i) {
        for (const BattlepassRewardHolder& holder : season->levels[i].rewards) {
            // The result is the position in the season's level list, while the unlock check reads
            // the holder's own level field; the two agree only if the config numbers its holders
            // by position.
            if (!IsClaimed(holder.guid) && IsUnlocked(holder) && IsBattlepassBought(holder.type)) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

const BattlepassReward& BattlepassPurchaseManager::ChooseReward(
    const BattlepassRewardHolder& holder) {
    if (!holder.alternativeReward.has_value()) {
        return holder.reward;
    }
    const auto& balance = configs_.RemoteGameConfig().challengesBalance;
    const int cached = service_.GetCachedToolLevel();
    // The limit is one shared value when the balance asks for it, else the alternative's own. The
    // comparison is inclusive: with a limit of 3, a cached level of 3 gives the alternative and 4
    // gives the main reward.
    const int limit = balance.battlepassRequireGlobalToolLevel
                          ? balance.battlepassToolRequiredLevel
                          : holder.alternativeReward->toolLevel;
    return cached <= limit ? *holder.alternativeReward : holder.reward;
}

BattlepassClaim BattlepassPurchaseManager::TryClaim(const BattlepassRewardHolder& holder) {
    BattlepassClaim claim;
    const std::string source = service_.GetSource(holder.type);
    const BattlepassReward& reward = ChooseReward(holder);
    if (!IsBattlepassBought(holder.type)) {
        claim.result = BattlepassResult::PassNotBought;
        return claim;
    }
    if (!IsUnlocked(holder)) {
        claim.result = BattlepassResult::Locked;
        return claim;
    }
    if (IsClaimed(holder.guid)) {
        claim.result = BattlepassResult::AlreadyClaimed;
        return claim;
    }
    // Granting comes before the guid is stored, so a reward that fails here stays open for another
    // claim.
    if (!Grant(reward, source, claim)) {
        engine::log::Error("Battle pass reward " + holder.guid + " could not be granted; left " +
                           "unclaimed");
        claim.result = BattlepassResult::Error;
        return claim;
    }
    const auto record = Record();
    record->claimedRewards.push_back(holder.guid);
    saves_.SaveData(record);
    claim.result = BattlepassResult::Success;
    // Points into the holder, so the holder must outlive the returned claim.
    claim.reward = &reward;
    return claim;
}

// Pays one reward by its kind; returning false stops TryClaim from recording the claim. The
// resource and equipment lookups are checked before anything is paid, so a failed lookup leaves no
// partial grant.
bool BattlepassPurchaseManager::Grant(const BattlepassReward& reward, const std::string& source,
                                      BattlepassClaim& claim) {
    switch (reward.kind) {
        case BattlepassRewardKind::Resource:
        case BattlepassRewardKind::SpeedUpTicket: {
            Resource* resource = reward.config.Get() != nullptr
                                     ? inventory_.GetResource(reward.config.Get()->key)
                                     : nullptr;
            if (resource == nullptr) {
                return false;
            }
            resource->Add(reward.count, source);
            return true;
        }
        case BattlepassRewardKind::Equipment: {
            if (reward.equipment.Get() == nullptr) {
                return false;
            }
            RewardPack pack;
            pack.rewardType = RewardType::Equipment;
            pack.amount = reward.count;
            pack.equipmentConfig = reward.equipment;
            rewards_.GrantRewards(std::vector<RewardPack>{pack}, source);
            return true;
        }
        case BattlepassRewardKind::Scrap:
            // The preferred material is asked for again for each unit, so the units of one reward
            // may go to different materials. Each unit paid adds an entry to the claim, repeats
            // included: 3 units of one material give 3 entries.
            for (int i = 0; i < reward.count; ++i) {
                const MaterialResourceConfig* material = inventory_.GetPreferredMaterial();
                Resource* resource =
                    material != nullptr ? inventory_.GetResource(material->key) : nullptr;
                if (resource == nullptr) {
                    continue;
                }
                resource->Add(1, source);
                claim.grantedMaterials.push_back(material);
            }
            return true;
        case BattlepassRewardKind::Crate:
            return OpenCrate(reward, claim);
        case BattlepassRewardKind::None:
            // Nothing is paid, yet the claim succeeds and its guid is saved.
            return true;
    }
    return false;
}

// Success is learned only from OnCratePurchased, which has to be raised while
// HandleCratePurchasing runs. Without a matching event the claim fails, stays unrecorded and sends
// no analytics.
bool BattlepassPurchaseManager::OpenCrate(const BattlepassReward& reward, BattlepassClaim& claim) {
    CratePurchaseData data;
    data.crateType = reward.crateType;
    data.count = 1;
    bool opened = false;
    IShopCrateManager& crates = shop_.Crates();
    {
        // The inner scope limits listening to the one call below. The handler writes to locals by
        // reference, so it must not stay subscribed after they are gone.
        const engine::ScopedSubscription heard(
            crates.OnCratePurchased(),
            [&](const CratePurchaseData& done, const IShopCrateManager::OpenedItems& items) {
                // Matching by address accepts only this very request, so another crate purchase
                // heard during the call is ignored. The event has to carry the same object, not a
                // copy of it.
                if (&done == &data) {
                    opened = true;
                    claim.crateItems = items;
                }
            });
        crates.HandleCratePurchasing(&data);
    }
    if (!opened) {
        return false;
    }
    CrateOpenData sent;
    sent.crateType = static_cast<int>(reward.crateType);
    sent.paymentType = static_cast<int>(PaymentTypeId::Battlepass);
    sent.openedCrates = reward.count;
    sent.spentResources = 0;
    analytics_.SendCrateOpen(sent);
    return true;
}

}  // namespace game
