/*
 * Keeps the player's resources and equipment in step with the save record and reports their
 * movements to analytics and events. A resource exists twice, as a live Resource object and as an
 * entry in the record: a change starts on the live object, whose OnAmountChanged leads to
 * OnChanged, which writes the record and then raises the events. Equipment has no such second
 * copy, as the record's own list is handed out and edited. InitializeAsync has to run first,
 * because a resource looked up before it starts at 0, and its first change would overwrite the
 * saved amount.
 */
#include "items/inventory/Inventory.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "foundation/logging/Log.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/Helper.h"
#include "foundation/utils/RandomPicks.h"
#include "items/equipment/EquipmentLinks.h"

namespace game {

namespace {

bool IsLeftOut(const std::string& key, const std::vector<std::string>* apartThese) {
    return apartThese != nullptr &&
           std::find(apartThese->begin(), apartThese->end(), key) != apartThese->end();
}

}  // namespace

Inventory::Inventory(ISaveDataService& saveDataService, IConfigsService& configsService,
                     IAnalyticsService& analyticsService, ICurrencyEvents& currencyEvents,
                     IHarvestToolUpgrade& toolUpgrade, IItemsFactory& itemsFactory)
    : saveDataService_(saveDataService),
      configsService_(configsService),
      analyticsService_(analyticsService),
      currencyEvents_(currencyEvents),
      toolUpgrade_(toolUpgrade),
      itemsFactory_(itemsFactory) {}

std::shared_ptr<InventorySaveData> Inventory::Record() {
    return saveDataService_.LoadData<InventorySaveData>();
}

// Clearing both containers first lets a second run rebuild the stock instead of doubling it. Of
// entries that share a key the first wins: if 50 and then 900 are saved under one key, 50 is
// loaded. Skipped entries stay in the record.
engine::Task<void> Inventory::InitializeAsync() {
    const std::shared_ptr<InventorySaveData> record = Record();
    initializingResources_ = true;
    resources_.clear();
    order_.clear();
    for (const ResourceInfo& entry : record->collectedResources) {
        const std::string key = entry.Key.value_or(std::string());
        if (key.empty()) {
            engine::log::Error("Inventory: a saved resource entry without a key is skipped");
            continue;
        }
        if (resources_.contains(key)) {
            engine::log::Error("Resource " + key +
                               " already exists in the inventory. Cheating attempt probably.");
            continue;
        }
        AddResource(entry);
    }
    initializingResources_ = false;
    Relink(record->inventoryItems);
    co_return;
}

// The reference outlives the shared pointer it came through, so it relies on the save service
// keeping the record alive.
std::vector<Equipment>& Inventory::Items() {
    return Record()->inventoryItems;
}

// Registers the live object in both containers; a key without configuration registers nothing and
// gives null. The record is not touched here, so a negative saved amount is corrected there only
// at the resource's next change.
Resource* Inventory::AddResource(const ResourceInfo& entry) {
    const std::string key = entry.Key.value_or(std::string());
    std::shared_ptr<const ResourceBaseConfig> config = configsService_.GetResourceBaseConfig(key);
    if (!config) {
        return nullptr;  // the configuration service names the key
    }
    auto resource = std::make_shared<Resource>(std::move(config));
    resource->SetIsNew(entry.IsNew);
    int amount = entry.Amount;
    if (amount < 0) {
        engine::log::Error("Inventory: saved amount " + std::to_string(amount) + " of " + key +
                           " loads as 0");
        amount = 0;
    }
    resource->Add(amount, Resource::INITIALIZATION_SOURCE);
    // Subscribing comes after the opening Add, so loading a saved 120 does not count as a gain: no
    // analytics, no events, no write to the record. The handler holds a raw this, so the inventory
    // must outlive changes to its resources.
    resource->OnAmountChanged.Subscribe(
        [this](Resource& changed, int final, int change, std::string_view source) {
            OnChanged(changed, final, change, source);
        });
    resources_[resource->Key()] = resource;
    order_.push_back(resource);
    return resource.get();
}

// A configured key that was never held gets a live resource at 0, marked new, with no record entry
// until its amount reaches 1. The lookup can therefore lengthen order_, so do not call it from a
// loop over order_.
Resource* Inventory::GetResource(const std::string& key) {
    if (const auto found = resources_.find(key); found != resources_.end()) {
        return found->second.get();
    }
    return AddResource(ResourceInfo(key, 0, true));
}

// The record is written before analytics and events, so listeners that read it see the new amount.
// An entry is created at the first amount of 1 or more and kept when the stock falls to 0, its
// IsNew flag left as it was.
void Inventory::OnChanged(Resource& resource, int amount, int change, std::string_view source) {
    const std::shared_ptr<InventorySaveData> record = Record();
    auto entry = std::find_if(record->collectedResources.begin(), record->collectedResources.end(),
                              [&](const ResourceInfo& info) { return info.Key == resource.Key(); });
    if (entry == record->collectedResources.end() && amount >= 1) {
        record->collectedResources.emplace_back(resource.Key(), amount, true);
    } else if (entry != record->collectedResources.end()) {
        entry->Amount = amount;
    }
    SendMovement(resource, amount, change, source);
    onAnyResourceChanged_.Raise();
    if (change >= 1) {
        onResourceAdded_.Raise(resource, change);
        onResourceAddedWithSource_.Raise(resource, change, source);
    } else {
        onResourceRemoved_.Raise(resource, change);
    }
}

void Inventory::SendMovement(const Resource& resource, int amount, int change,
                             std::string_view source) {
    // The amount passed in is already the new one, so the old one is worked back: 120 after a
    // change of -30 was 150. For soft currency, SoftOutcome then gets 30 and 150.
    const int before = amount - change;
    analyticsService_.SendResourceMovement(
        ResourceMovementData{&resource, change, before, std::string(source)});
    if (change == 0) {
        return;
    }
    if (resource.Key() == Constants::SOFT_CURRENCY_KEY) {
        change > 0 ? currencyEvents_.SoftIncome(change, before, source)
                   : currencyEvents_.SoftOutcome(-change, before, source);
    } else if (resource.Key() == Constants::HARD_CURRENCY_KEY) {
        change > 0 ? currencyEvents_.HardIncome(change, before, source)
                   : currencyEvents_.HardOutcome(-change, before, source);
    }
}

// A piece whose configuration is missing stays in the list with null links, so readers of Config()
// must check for null. The token needs the configuration's type, hence the order, and a found
// configuration also proves that the database pointer can be used.
void Inventory::Relink(std::vector<Equipment>& items) {
    const ConfigPtr<DatabaseConfig> database = configsService_.Database();
    for (Equipment& piece : items) {
        const std::string configId = piece.configId.value_or(std::string());
        std::shared_ptr<const EquipmentConfig> config =
            database ? FindSharedEquipmentConfig(*database, configId) : nullptr;
        std::shared_ptr<const TokenResourceConfig> token =
            config ? FindSharedTokenConfig(*database, config->GetType(), piece.quality.quality)
                   : nullptr;
        if (!config) {
            engine::log::Error("Equipment with configId not found: " + configId);
        }
        piece.SetConfig(std::move(config));
        piece.SetToken(std::move(token));
    }
}

// The pointer leads into the record's list and holds only until a piece is added or removed.
Equipment* Inventory::FindItem(const std::string& id) {
    for (Equipment& piece : Items()) {
        if (piece.ID == id) {
            return &piece;
        }
    }
    return nullptr;
}

// A piece that is in the list counts itself. AddItem therefore subtracts 1 and RemoveItem counts
// before erasing, so both report the number held before the move: adding a third like piece gives
// 3 - 1 = 2, removing it again gives 3.
int Inventory::CountSameStats(const Equipment& equipment) {
    const std::vector<Equipment>& items = Items();
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const Equipment& piece) {
        return piece.SameStats(equipment);
    }));
}

void Inventory::AddItem(Equipment equipment, std::string_view source) {
    if (FindItem(equipment.UniqueId()) != nullptr) {
        engine::log::Error("Inventory: equipment " + equipment.UniqueId() +
                           " is already held; not added again");
        return;
    }
    const std::shared_ptr<InventorySaveData> record = Record();
    record->inventoryItems.push_back(std::move(equipment));
    // Linking comes before the piece is read back, since the log line needs the configuration's
    // name and listeners expect the links to be set.
    Relink(record->inventoryItems);
    Equipment& added = record->inventoryItems.back();
    Log::Inventory("Received <b>" +
                   (added.Config() != nullptr ? added.Config()->name : added.UniqueId()) + "</b>");
    analyticsService_.SendResourceMovement(
        EquipmentResourceMovementData{&added, 1, CountSameStats(added) - 1, std::string(source)});
    analyticsService_.SendEquipmentStateChanged();
    onAddItem_.Raise(added);
}

void Inventory::RemoveItem(const std::string& itemId, std::string_view source) {
    const std::shared_ptr<InventorySaveData> record = Record();
    std::vector<Equipment>& items = record->inventoryItems;
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const Equipment& p) { return p.ID == itemId; });
    if (found != items.end()) {
        // Copied because erase destroys the element while analytics and the listeners still need
        // it.
        Equipment removed = *found;
        const int sameStats = CountSameStats(removed);
        items.erase(found);
        analyticsService_.SendResourceMovement(
            EquipmentResourceMovementData{&removed, -1, sameStats, std::string(source)});
        onRemoveItem_.Raise(removed);
    }
    Relink(items);
    analyticsService_.SendEquipmentStateChanged();
}

// The key leads to a template, and the template's id, not the key, is what the record lists as
// collected. A key with no template gives false.
bool Inventory::IsRequiredItemUniqueAndCollected(const std::string& key) {
    const UniqueItemTemplate* unique = itemsFactory_.GetUniqueItem(key);
    if (unique == nullptr) {
        return false;
    }
    const std::vector<std::string>& collected = Record()->collectedUniqueItemsIds;
    return std::find(collected.begin(), collected.end(), unique->id) != collected.end();
}

void Inventory::AddResource(const std::string& key, int amount, std::string_view source) {
    Resource* resource = GetResource(key);
    if (resource == nullptr) {
        engine::log::Error("Inventory: no resource " + key + " to add " + std::to_string(amount) +
                           " to");
        return;
    }
    resource->Add(amount, source);
}

std::vector<Resource*> Inventory::GetResources() {
    std::vector<Resource*> held;
    for (const auto& resource : order_) {
        // Resources at 0 stay in order_, both those used up and those created by a lookup, so they
        // are filtered out here.
        if (resource->Amount() > 0) {
            held.push_back(resource.get());
        }
    }
    return held;
}

// Sorts pointers, so the saved order stays as it is. Quality decides first: a better piece at
// level 1 precedes a lesser one at level 9. Then come the higher level and the ItemType order,
// with None for an unlinked piece; full ties keep their saved order.
std::vector<Equipment*> Inventory::GetSortedItems() {
    std::vector<Equipment*> sorted;
    for (Equipment& piece : Items()) {
        sorted.push_back(&piece);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Equipment* a, const Equipment* b) {
        if (a->quality.quality != b->quality.quality) {
            return a->quality.quality > b->quality.quality;
        }
        if (a->UpgradeLevel() != b->UpgradeLevel()) {
            return a->UpgradeLevel() > b->UpgradeLevel();
        }
        const ItemType typeA = a->Config() != nullptr ? a->Config()->GetType() : ItemType::None;
        const ItemType typeB = b->Config() != nullptr ? b->Config()->GetType() : ItemType::None;
        return typeA < typeB;
    });
    return sorted;
}

// The strict comparison lets the first of equals win: amounts 5, 2, 2 give the second material. A
// material with no live resource counts as 0. The result is null when there is no database or
// nothing is left to choose from.
const MaterialResourceConfig* Inventory::GetLeastOwnedMaterial(
    const std::vector<std::string>* apartThese) {
    const ConfigPtr<DatabaseConfig> database = configsService_.Database();
    if (!database) {
        return nullptr;
    }
    const MaterialResourceConfig* least = nullptr;
    int lowest = std::numeric_limits<int>::max();
    for (const MaterialResourceConfig* material : database->GetAllScrapResources()) {
        if (IsLeftOut(material->key, apartThese)) {
            continue;
        }
        const Resource* held = GetResource(material->key);
        const int amount = held != nullptr ? held->Amount() : 0;
        if (amount < lowest) {
            lowest = amount;
            least = material;
        }
    }
    return least;
}

const MaterialResourceConfig* Inventory::GetPreferredMaterial(
    const std::vector<std::string>* apartThese) {
    const ConfigPtr<DatabaseConfig> database = configsService_.Database();
    if (!database) {
        return nullptr;
    }
    const std::vector<const MaterialResourceConfig*> candidates =
        database->GetAllScrapResources(apartThese);
    const MaterialResourceConfig* least = GetLeastOwnedMaterial(apartThese);
    // The roll decides between the scarcest material and a random one; both were chosen under the
    // same exclusions.
    if (Helper::RollChance(configsService_.RemoteGameConfig().chanceToPrioritiseLowestScrap)) {
        return least;
    }
    return Extensions::RandomResult(candidates);
}

// Draws one scrap at a time and merges repeats: draws A, B, A, A, C give packs of 3, 1 and 1. The
// stock does not change between draws, so those that favour the scarcest material agree on it. A
// count of 0 or less gives an empty list.
std::vector<ResourcePack> Inventory::GetRandomScraps(int count) {
    std::vector<ResourcePack> packs;
    for (int i = 0; i < count; ++i) {
        const MaterialResourceConfig* material = GetPreferredMaterial();
        if (material == nullptr) {
            engine::log::Error("Inventory: no scrap material to draw; the draw is skipped");
            continue;
        }
        const auto same = std::find_if(packs.begin(), packs.end(), [&](const ResourcePack& p) {
            // Compares addresses, so merging relies on GetResourceBaseConfig giving the same
            // object that the database lists.
            return p.resource.Get() == material;
        });
        if (same != packs.end()) {
            ++same->amount;
            continue;
        }
        ResourcePack pack;
        pack.amount = 1;
        pack.resource = engine::AssetRef<ResourceBaseConfig>(
            material->key, configsService_.GetResourceBaseConfig(material->key));
        packs.push_back(std::move(pack));
    }
    return packs;
}

const MaterialResourceConfig* Inventory::GetRandomMaterial() {
    const ConfigPtr<DatabaseConfig> database = configsService_.Database();
    return database ? Extensions::RandomResult(database->GetAllScrapResources()) : nullptr;
}

bool Inventory::IsNewItemAvailable() {
    for (const Equipment& piece : Items()) {
        if (piece.isNew) {
            return true;
        }
    }
    return std::any_of(order_.begin(), order_.end(), [](const auto& resource) {
        // The amount test matters because GetResource marks a resource it creates at 0 as new,
        // though the player holds none of it.
        return resource->Amount() >= 1 && resource->IsNew();
    });
}

void Inventory::MarkAllEquipmentsAsSeen() {
    for (Equipment& piece : Items()) {
        piece.SetViewed();
        MarkEquipmentAsSeen(piece);
    }
}

// The caller may pass a copy, so the held piece with the same ID is marked as well.
void Inventory::MarkEquipmentAsSeen(Equipment& equipment) {
    equipment.SetViewed();
    if (Equipment* held = FindItem(equipment.UniqueId())) {
        held->SetViewed();
    }
}

void Inventory::MarkAllResourcesAsSeen() {
    for (const auto& resource : order_) {
        // Resources at 0 keep their mark, so one never held still counts as new when first gained.
        if (resource->Amount() >= 1) {
            MarkResourceAsSeen(*resource);
        }
    }
}

// The flag is cleared on both sides: the live one for this session, the record's for the next
// load.
void Inventory::MarkResourceAsSeen(Resource& resource) {
    resource.SetIsNew(false);
    for (ResourceInfo& entry : Record()->collectedResources) {
        if (entry.Key == resource.Key()) {
            entry.IsNew = false;
            return;
        }
    }
}

// A key without a price entry cannot be gathered. With a required level of 3, tool level 2 gives
// false and 3 gives true.
bool Inventory::CanBeGathered(const std::string& key) {
    for (const ResourcePrice& price :
         configsService_.RemoteGameConfig().resourcesBalance.resourcePricesInGems) {
        if (price.resourceKey == key) {
            return toolUpgrade_.GetToolLevel() >= price.requiredToolLevel;
        }
    }
    return false;
}

// A key without configuration fails even for a requirement of 0, while a configured one never held
// counts as 0 and passes it.
bool Inventory::HaveEnoughResourceAmount(const std::string& key, int requiredAmount) {
    const Resource* resource = GetResource(key);
    return resource != nullptr && resource->Amount() >= requiredAmount;
}

}  // namespace game
