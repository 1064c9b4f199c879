/*
 * Turns packs into holders, adds what the holders stand for to the inventory and collects what was
 * really given. Every grant ends in Grant: packs arrive there through ToHolder, ready-made holders
 * through Normalised. Grant picks the handling by the holder's dynamic type and draws random kinds
 * only then, so its result names concrete resources and pieces. Listeners are told once per grant,
 * after the stock has changed. ParseReward is a separate path that changes no stock and only fills
 * a display record.
 */
#include "economy/resources/RewardService.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/RandomPicks.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"

namespace game {

namespace {

// Since typeid is applied to a reference, it yields the concrete pack class, spelled the way the
// compiler spells it.
void LogUnsupported(const ItemPack& pack) {
    engine::log::Error(std::string("RewardDialog: Unsupportable reward ") + typeid(pack).name());
}

// Fills in the count alone; the fields of the particular holder kind keep their defaults until the
// caller sets them.
template <typename Holder>
std::shared_ptr<Holder> Make(int count) {
    auto holder = std::make_shared<Holder>();
    holder->count = count;
    return holder;
}

// Maps each pack kind to a holder with the pack's amount as its count, without drawing anything. A
// kind it does not know is logged and becomes null, which Grant later reports as an empty slot and
// skips.
std::shared_ptr<ItemHolder> ToHolder(const ItemPack& pack) {
    if (const auto* resource = dynamic_cast<const ResourcePack*>(&pack)) {
        const std::string key = resource->resource.Get() ? resource->resource.Get()->key : "";
        // Random scrap is written as a resource but stands for a draw: a pack of 5 becomes one
        // material holder of count 5, resolved in Grant from the preferred material.
        if (key == Constants::RANDOM_SCRAP_KEY) {
            auto holder = Make<RandomMaterialHolder>(pack.amount);
            holder->prefered = true;
            return holder;
        }
        auto holder = Make<ResourceHolder>(pack.amount);
        holder->key = key;
        return holder;
    }
    if (const auto* equipment = dynamic_cast<const EquipmentPack*>(&pack)) {
        auto holder = Make<EquipmentHolder>(pack.amount);
        holder->qualityGrade = equipment->qualityGrade;
        // Shared ownership keeps the config alive for as long as the holder, whatever happens to
        // the pack.
        holder->config = equipment->config.Shared();
        return holder;
    }
    if (const auto* random = dynamic_cast<const RandomEquipmentPack*>(&pack)) {
        auto holder = Make<RandomEquipmentHolder>(pack.amount);
        holder->itemType = random->itemType;
        holder->qualityGrade = random->qualityGrade;
        return holder;
    }
    if (const auto* material = dynamic_cast<const RandomMaterialPack*>(&pack)) {
        auto holder = Make<RandomMaterialHolder>(pack.amount);
        holder->prefered = material->preferred;
        return holder;
    }
    if (const auto* idle = dynamic_cast<const IdleLootPack*>(&pack)) {
        // The count stays 0 because the worth follows from the seconds and is worked out only when
        // granted. Grant therefore has to handle this kind before it refuses counts below 1.
        auto holder = Make<IdleLootHolder>(0);
        holder->seconds = idle->seconds;
        return holder;
    }
    LogUnsupported(pack);
    return nullptr;
}

// Random scrap written as a resource holder is drawn uniformly.
std::shared_ptr<ItemHolder> Normalised(const std::shared_ptr<ItemHolder>& holder) {
    const auto* resource = dynamic_cast<const ResourceHolder*>(holder.get());
    // A null holder also ends up here, as dynamic_cast of a null pointer gives null; it is passed
    // on unchanged for Grant to report.
    if (resource == nullptr || resource->key != Constants::RANDOM_SCRAP_KEY) {
        return holder;
    }
    // A new holder takes over count and key, so the one the caller owns is not altered.
    auto random = Make<RandomMaterialHolder>(resource->count);
    random->key = resource->key;
    return random;
}

}  // namespace

RewardService::RewardService(IConfigsService& configsService, IInventory& inventory,
                             IEquipmentFactory& equipmentFactory, IIdleCoinsCalculator& idleCoins)
    : configsService_(configsService),
      inventory_(inventory),
      equipmentFactory_(equipmentFactory),
      idleCoins_(idleCoins) {}

// Gives one slot per pack in the same order, null where the pack is null or unknown, so results
// can be matched to packs by index. Random kinds are still undrawn here.
ItemHolders RewardService::GenerateRewards(const ItemPacks& packs) {
    ItemHolders holders;
    holders.reserve(packs.size());
    for (const auto& pack : packs) {
        holders.push_back(pack ? ToHolder(*pack) : nullptr);
    }
    return holders;
}

// Goes through the item packs, so that both overloads share the one mapping in ToHolder.
ItemHolders RewardService::GenerateRewards(const std::vector<RewardPack>& packs) {
    ItemPacks converted;
    converted.reserve(packs.size());
    for (const RewardPack& pack : packs) {
        converted.push_back(pack.ToItemPack());
    }
    return GenerateRewards(converted);
}

ItemHolders RewardService::GrantRewards(const ItemPacks& packs, std::string_view source) {
    return Grant(GenerateRewards(packs), source);
}

ItemHolders RewardService::GrantRewards(const std::vector<RewardPack>& packs,
                                        std::string_view source) {
    return Grant(GenerateRewards(packs), source);
}

ItemHolders RewardService::GrantRewards(const ItemHolders& holders, std::string_view source) {
    ItemHolders normalised;
    normalised.reserve(holders.size());
    for (const auto& holder : holders) {
        normalised.push_back(Normalised(holder));
    }
    return Grant(normalised, source);
}

// Wrapped in a list of one, so a single reward passes the same checks and raises the same event;
// the granted list reaches listeners only, not the caller.
void RewardService::GrantReward(const RewardPack& pack, std::string_view source) {
    GrantRewards(std::vector<RewardPack>{pack}, source);
}

// Handles the holders in order, and one that is skipped does not stop the rest. The result need
// not match the input in length: a null slot, a known resource of count 100 and an equipment
// holder of count 2 give three entries if both pieces can be made, one for the resource and one
// for each piece.
ItemHolders RewardService::Grant(const ItemHolders& holders, std::string_view source) {
    ItemHolders granted;
    for (const auto& holder : holders) {
        if (!holder) {
            engine::log::Error("Reward from " + std::string(source) +
                               ": an empty reward slot is skipped");
            continue;
        }
        // Comes before the count check, which would refuse these holders for their count of 0. The
        // list gets a plain resource holder with the computed coins in place of the idle one.
        if (const auto* idle = dynamic_cast<const IdleLootHolder*>(holder.get())) {
            const int coins = idleCoins_.CalculateIdleCoinsLoot(idle->seconds);
            GrantResource(std::string(Constants::SOFT_CURRENCY_KEY), coins, source);
            auto given = Make<ResourceHolder>(coins);
            given->key = Constants::SOFT_CURRENCY_KEY;
            granted.push_back(given);
            continue;
        }
        // From here on the count is at least 1, which the branches below rely on.
        if (holder->count <= 0) {
            engine::log::Error("Reward from " + std::string(source) + ": a holder of count " +
                               std::to_string(holder->count) + " is skipped");
            continue;
        }
        if (const auto* material = dynamic_cast<const RandomMaterialHolder*>(holder.get())) {
            GrantRandomMaterial(*material, source, granted);
        } else if (const auto* resource = dynamic_cast<const ResourceHolder*>(holder.get())) {
            // GrantResource passes over an unknown key in silence, so without this lookup the list
            // would name a resource that was never added.
            if (inventory_.GetResource(resource->key) == nullptr) {
                engine::log::Error("Reward from " + std::string(source) + ": resource \"" +
                                   resource->key + "\" is unknown and skipped");
                continue;
            }
            GrantResource(resource->key, resource->count, source);
            // The holder itself goes into the list, not a copy, so it is shared with whoever
            // passed it in.
            granted.push_back(holder);
        } else if (const auto* random = dynamic_cast<const RandomEquipmentHolder*>(holder.get())) {
            // The candidates are gathered once per holder, but each piece is drawn separately, so
            // the same config can come up more than once. With no candidates the holder gives
            // nothing.
            const auto candidates = Candidates(random->itemType);
            for (int i = 0; i < random->count && !candidates.empty(); ++i) {
                GrantEquipment(Extensions::RandomResult(candidates), random->qualityGrade, source,
                               granted);
            }
        } else if (const auto* equipment = dynamic_cast<const EquipmentHolder*>(holder.get())) {
            // What a reward shows is what it gives: one piece per count.
            for (int i = 0; i < equipment->count && equipment->config; ++i) {
                GrantEquipment(equipment->config, equipment->qualityGrade, source, granted);
            }
        }
    }
    // Raised after the last stock change, so listeners see the inventory already updated. They get
    // a reference to a local list and need a copy to keep it beyond the call.
    onRewardGranted_.Raise(granted);
    return granted;
}

// ItemType::None matches every type. Database entries without a config are left out, so the
// pointers returned can be dereferenced; without a database the list is empty.
std::vector<std::shared_ptr<const EquipmentConfig>> RewardService::Candidates(
    ItemType itemType) const {
    std::vector<std::shared_ptr<const EquipmentConfig>> candidates;
    if (const ConfigPtr<DatabaseConfig> database = configsService_.Database()) {
        for (const auto& config : database->equipment) {
            if (config.Get() != nullptr &&
                (itemType == ItemType::None || config.Get()->GetType() == itemType)) {
                candidates.push_back(config.Shared());
            }
        }
    }
    return candidates;
}

// Where a config is missing, the matching icon and background keep their defaults while the count
// is still filled in. The key is set for resource packs only.
CustomItemData RewardService::ParseReward(const ItemPack& pack) {
    CustomItemData data;
    data.count = pack.amount;
    if (const auto* resource = dynamic_cast<const ResourcePack*>(&pack)) {
        if (const ResourceBaseConfig* config = resource->resource.Get()) {
            data.icon = config->sprite;
            data.background = configsService_.GetBackground(config);
            data.key = config->key;
        }
    } else if (const auto* equipment = dynamic_cast<const EquipmentPack*>(&pack)) {
        if (const EquipmentConfig* config = equipment->config.Get()) {
            data.icon = config->icon;
            data.background = configsService_.GetBackground(equipment->qualityGrade, config);
        }
    } else if (dynamic_cast<const RandomMaterialPack*>(&pack) != nullptr) {
        // No material is drawn for display: one shared icon and frame stand for whatever Grant
        // will pick.
        const ConfigPtr<DatabaseConfig> database = configsService_.Database();
        if (const DecorationConfig* decoration =
                database ? database->decorationConfig.Get() : nullptr) {
            data.icon = decoration->allMaterialIcon;
            data.background = decoration->materialFrame;
        }
    } else if (const auto* random = dynamic_cast<const RandomEquipmentPack*>(&pack)) {
        // One candidate is drawn just to lend its icon. Grant makes its own draw later, so the
        // picture does not foretell the piece.
        if (const auto candidate = Extensions::RandomResult(Candidates(random->itemType))) {
            data.icon = candidate->icon;
        }
        data.background = configsService_.GetBackground(random->qualityGrade, nullptr);
    } else if (const auto* idle = dynamic_cast<const IdleLootPack*>(&pack)) {
        // Replaces the pack's amount with the coins the seconds are worth, by the same calculation
        // Grant uses.
        data.count = idleCoins_.CalculateIdleCoinsLoot(idle->seconds);
        if (const auto coins =
                configsService_.GetResourceBaseConfig(std::string(Constants::SOFT_CURRENCY_KEY))) {
            data.icon = coins->sprite;
            data.background = configsService_.GetBackground(coins.get());
        }
    } else {
        LogUnsupported(pack);
        // Returns a fresh record, dropping the count already set above.
        return {};
    }
    return data;
}

// Draws one unit at a time and merges equal keys before anything is added. A count of 5 drawn as
// A, B, A, A, B gives two holders, A with 3 and B with 2, so the stock gets two additions and the
// list two entries, in the order first drawn.
void RewardService::GrantRandomMaterial(const RandomMaterialHolder& holder, std::string_view source,
                                        ItemHolders& granted) {
    const ConfigPtr<DatabaseConfig> database = configsService_.Database();
    std::vector<std::shared_ptr<ResourceHolder>> drawn;
    for (int i = 0; i < holder.count; ++i) {
        const MaterialResourceConfig* material =
            holder.prefered ? inventory_.GetPreferredMaterial()
            : database      ? Extensions::RandomResult(database->GetAllScrapResources())
                            : nullptr;
        // A failed draw costs one unit and the loop goes on, so the total given can be below the
        // count.
        if (material == nullptr) {
            engine::log::Error("Reward from " + std::string(source) +
                               ": no scrap material to draw; the draw is skipped");
            continue;
        }
        const auto same = std::find_if(drawn.begin(), drawn.end(), [&](const auto& held) {
            return held->key == material->key;
        });
        if (same != drawn.end()) {
            ++(*same)->count;
            continue;
        }
        auto given = Make<ResourceHolder>(1);
        given->key = material->key;
        drawn.push_back(given);
    }
    for (const auto& given : drawn) {
        GrantResource(given->key, given->count, source);
        granted.push_back(given);
    }
}

void RewardService::GrantResource(const std::string& key, int count, std::string_view source) {
    if (Resource* resource = inventory_.GetResource(key)) {
        resource->Add(count, source);
    }
}

// Makes a single piece, so callers loop over the count. The config must not be null, as its Id is
// read at once; both loops in Grant see to that.
void RewardService::GrantEquipment(const std::shared_ptr<const EquipmentConfig>& config,
                                   const QualityGrade& quality, std::string_view source,
                                   ItemHolders& granted) {
    std::optional<Equipment> piece =
        equipmentFactory_.CreateEquipment(config->Id, quality, 1, std::nullopt);
    // When the factory makes nothing, neither the inventory nor the list changes.
    if (!piece) {
        return;
    }
    // The piece is moved away here, so the list entry below is built from config and quality
    // instead.
    inventory_.AddItem(std::move(*piece), source);
    auto given = Make<EquipmentHolder>(1);
    given->config = config;
    given->qualityGrade = quality;
    granted.push_back(given);
}

}  // namespace game
