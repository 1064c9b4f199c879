/*
 * Rolls the contents of shop crates and keeps the counters that guarantee a high quality after a
 * set number of opens. A purchase passes through HandleCratePurchasing to OpenCrate, which picks a
 * routine by crate kind; the routine settles a quality for each item and MakeItem turns it into
 * equipment. The counters live in the shop save record, which Initialize puts in order before
 * crates are opened. GetDropChances works from the same weights as the rolls, without the
 * guarantees.
 */
#include "shop/manager/ShopCrateManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <span>
#include <string_view>

#include "config/IConfigsService.h"
#include "config/balance/ShopBalance.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/QualityNames.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/Helper.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/ShopRequests.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/manager/IShopSaveService.h"

namespace game {
namespace {

// The weight functions below list their values in the order of these arrays, because Roll pairs a
// weight with a quality by position.
constexpr std::array<ItemQuality, 2> kSimpleQualities{ItemQuality::Common, ItemQuality::Fine};
constexpr std::array<ItemQuality, 4> kRolledQualities{
    ItemQuality::Fine, ItemQuality::Great, ItemQuality::Powerful, ItemQuality::R_Grade_Powerful};
// The slot kinds in the order their weights are listed.
constexpr std::array<ItemType, 6> kSlotKinds{ItemType::Weapon, ItemType::Ultimate, ItemType::Shirt,
                                             ItemType::Pants,  ItemType::Gloves,   ItemType::Boots};

std::array<int, 2> SimpleWeights(const ShopBalance& b) {
    return {b.simpleCrateCommonWeight, b.simpleCrateFineWeight};
}
std::array<int, 4> BetterWeights(const ShopBalance& b) {
    return {b.betterCrateFineWeight, b.betterCrateGreatWeight, b.betterCratePowerfulWeight,
            b.betterCrateRPowerfulWeight};
}
std::array<int, 4> BestWeights(const ShopBalance& b) {
    return {b.bestCrateFineWeight, b.bestCrateGreatWeight, b.bestCratePowerfulWeight,
            b.bestCrateRPowerfulWeight};
}
// The order must match kSlotKinds, since MakeItem uses one index for both; the chest weight
// therefore belongs to shirts.
std::array<int, 6> SlotWeights(const ShopBalance& b, bool rGrade) {
    if (rGrade) {
        return {b.crateWeaponRWeight, b.crateUltimateRWeight, b.crateChestRWeight,
                b.cratePantsRWeight,  b.crateGlovesRWeight,   b.crateBootsRWeight};
    }
    return {b.crateWeaponWeight, b.crateUltimateWeight, b.crateChestWeight,
            b.cratePantsWeight,  b.crateGlovesWeight,   b.crateBootsWeight};
}

// Both arrays share N, so a weight list that is longer or shorter than its qualities does not
// compile.
template <std::size_t N>
ItemQuality Roll(const std::array<int, N>& weights, const std::array<ItemQuality, N>& qualities) {
    return Helper::WeightedRandom<ItemQuality>(std::span<const int>(weights),
                                               std::span<const ItemQuality>(qualities));
}

// "shop_r_powerful_crate" for R_Grade_Powerful.
std::string FixedQualitySource(ItemQuality quality) {
    std::string name(EnumText(quality));
    // Six is the length of "_Grade": R_Grade_Powerful becomes R_Powerful here and r_powerful after
    // the lower-casing.
    if (const std::size_t grade = name.find("_Grade"); grade != std::string::npos) {
        name.erase(grade, 6);
    }
    // std::tolower is undefined for most negative values, so the lambda takes its character as
    // unsigned.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "shop_" + name + "_crate";
}

std::string CrateName(CrateType crate) {
    return std::to_string(static_cast<int>(crate));
}

}  // namespace

ShopCrateManager::ShopCrateManager(IConfigsService& configsService, IInventory& inventory,
                                   IEquipmentFactory& equipmentFactory,
                                   ISaveDataService& saveDataService,
                                   IChallengesFacade& challengesFacade,
                                   IShopSaveService& shopSaveService)
    : configsService_(configsService),
      inventory_(inventory),
      equipmentFactory_(equipmentFactory),
      saveDataService_(saveDataService),
      challengesFacade_(challengesFacade),
      shopSaveService_(shopSaveService) {}

void ShopCrateManager::Initialize() {
    CheckSaveData();
}

// Starts a full count for each guarantee whose counter is below 1 and leaves the others alone, so
// progress towards a guarantee is kept. A counter left at 0 would make the very next item a
// guaranteed one.
void ShopCrateManager::CheckSaveData() {
    const ShopBalance& balance = Balance();
    const std::shared_ptr<ShopSaveData> shop = shopSaveService_.GetShopData();
    if (shop->opensLeftUntilPowerfulBestCrate < 1) {
        shop->opensLeftUntilPowerfulBestCrate = balance.timesToOpenBestCrateToGetPowerful;
    }
    if (shop->opensLeftUntilRPowerfulBestCrate < 1) {
        shop->opensLeftUntilRPowerfulBestCrate = balance.timesToOpenBestCrateToGetRPowerful;
    }
    if (shop->opensLeftUntilPowerfulBetterCrate < 1) {
        shop->opensLeftUntilPowerfulBetterCrate = BetterCrateReset(*shop);
    }
    saveDataService_.SaveData(shop);
}

void ShopCrateManager::HandleCratePurchasing(const CratePurchaseData* data) {
    if (data == nullptr) {
        return;
    }
    // Refused here, before the challenge trigger and the event. The check in OpenCrate would give
    // no items, but both of those would still run.
    if (static_cast<int>(data->crateType) < static_cast<int>(CrateType::Simple) ||
        static_cast<int>(data->crateType) > static_cast<int>(CrateType::R_PowerfulCrate)) {
        engine::log::Error("[Crates] Crate type " + CrateName(data->crateType) +
                           " is not a crate kind: the request opens nothing");
        return;
    }
    // Opened and saved first, so whoever hears the event finds the made items already added to the
    // inventory.
    const OpenedItems items = OpenCrate(data->crateType, data->count, true);
    // One step for each purchase, not for each item: a request with a count of 10 still adds 1.
    challengesFacade_.IncreaseTrigger(data->challengeTrigger, 1);
    cratePurchased_.Raise(*data, items);
}

// With addItems false the items are made and returned without entering the inventory. The Better
// and Best counters move all the same, which is why they are saved on that path too.
IShopCrateManager::OpenedItems ShopCrateManager::OpenCrate(CrateType boxType, int itemCount,
                                                           bool addItems) {
    Opening opening{boxType, addItems, {}, {}};
    const std::shared_ptr<ShopSaveData> shop = shopSaveService_.GetShopData();
    bool countersChanged = false;
    switch (boxType) {
        case CrateType::Simple:
            OpenSimple(opening, itemCount);
            break;
        case CrateType::Better:
            OpenBetter(opening, itemCount, *shop);
            countersChanged = true;
            break;
        case CrateType::Best:
            OpenBest(opening, itemCount, *shop);
            countersChanged = true;
            break;
        case CrateType::FineCrate:
            OpenFixed(opening, itemCount, ItemQuality::Fine);
            break;
        case CrateType::GreatCrate:
            OpenFixed(opening, itemCount, ItemQuality::Great);
            break;
        case CrateType::PowerfulCrate:
            OpenFixed(opening, itemCount, ItemQuality::Powerful);
            break;
        case CrateType::R_PowerfulCrate:
            OpenFixed(opening, itemCount, ItemQuality::R_Grade_Powerful);
            break;
        default:
            // Reward data can name any number: a bad one gives nothing rather than stopping
            // the caller.
            engine::log::Error("[Crates] Crate type " + CrateName(boxType) +
                               " is not a crate kind: nothing opened");
            return {};
    }
    if (addItems) {
        // The items and the counters in one pass: a crash keeps both or neither.
        saveDataService_.SaveLocalProgress(true);
    } else if (countersChanged) {
        saveDataService_.SaveData(shop);
    }
    // A member of a local is not moved implicitly on return, so without the move the list would be
    // copied.
    return std::move(opening.items);
}

void ShopCrateManager::OpenSimple(Opening& opening, int itemCount) {
    opening.source = "shop_simple_crate";
    const Configs configs = AllEquipment();
    // A count of zero or less makes no items, here as in the other opening routines.
    for (int item = 0; item < itemCount; ++item) {
        MakeItem(opening, configs, Roll(SimpleWeights(Balance()), kSimpleQualities));
    }
}

// The counter includes the guaranteed open itself. With 3 left, two items are rolled (nextLeft 2,
// then 1) and the third reaches 0 and is Powerful. A Powerful that comes up by roll restarts the
// count early.
void ShopCrateManager::OpenBetter(Opening& opening, int itemCount, ShopSaveData& shop) {
    opening.source = "shop_better_crate";
    const Configs configs = AllEquipment();
    int left = shop.opensLeftUntilPowerfulBetterCrate;
    for (int item = 0; item < itemCount; ++item) {
        const int nextLeft = left - 1;
        const ItemQuality quality =
            nextLeft < 1 ? ItemQuality::Powerful : Roll(BetterWeights(Balance()), kRolledQualities);
        // An item that could not be made moves neither the total nor the counter, so a Powerful
        // that was due stays due for the next item.
        if (!MakeItem(opening, configs, quality)) {
            continue;
        }
        // Raised before the reset below, because BetterCrateReset picks the new length from this
        // total.
        ++shop.openedBetterCrateCount;
        left = nextLeft;
        // A rolled R grade keeps the count: it is not the guaranteed quality.
        if (left < 1 || quality == ItemQuality::Powerful) {
            left = BetterCrateReset(shop);
        }
    }
    shop.opensLeftUntilPowerfulBetterCrate = left;
}

// Runs two guarantees side by side, and each made item brings both one step closer. The R-grade
// one is looked at first and takes precedence; the weights are rolled only when neither is due.
void ShopCrateManager::OpenBest(Opening& opening, int itemCount, ShopSaveData& shop) {
    opening.source = "shop_best_crate";
    const ShopBalance& balance = Balance();
    const Configs all = AllEquipment();
    const Configs rGrade = RGradeEquipment();
    int powerful = shop.opensLeftUntilPowerfulBestCrate;
    int rPowerful = shop.opensLeftUntilRPowerfulBestCrate;
    for (int item = 0; item < itemCount; ++item) {
        const int nextPowerful = powerful - 1;
        const int nextRPowerful = rPowerful - 1;
        ItemQuality quality = ItemQuality::R_Grade_Powerful;
        if (nextRPowerful >= 1) {
            quality = nextPowerful < 1 ? ItemQuality::Powerful
                                       : Roll(BestWeights(balance), kRolledQualities);
        }
        // An R-grade item, rolled or guaranteed, is drawn from the R-grade list alone, and the
        // other qualities from the whole list.
        const bool isRGrade = quality == ItemQuality::R_Grade_Powerful;
        if (!MakeItem(opening, isRGrade ? rGrade : all, quality)) {
            continue;
        }
        // The counters move only once the item exists, so a failed one leaves both guarantees
        // where they were.
        powerful = nextPowerful;
        rPowerful = nextRPowerful;
        // Unlike in the Better crate, a lucky R grade restarts its own guarantee here.
        if (rPowerful < 1 || isRGrade) {
            rPowerful = balance.timesToOpenBestCrateToGetRPowerful;
        }
        if (powerful < 1 || quality == ItemQuality::Powerful) {
            powerful = balance.timesToOpenBestCrateToGetPowerful;
            // The two guarantees never fall on the same item.
            if (powerful == rPowerful) {
                // If the new Powerful count is 10 with 10 opens left to the R grade, it becomes
                // 11, and Powerful falls due one item after the R grade unless a lucky roll
                // restarts either count.
                powerful = rPowerful + 1;
            }
        }
    }
    shop.opensLeftUntilPowerfulBestCrate = powerful;
    shop.opensLeftUntilRPowerfulBestCrate = rPowerful;
}

// The crate kind has already settled the quality, so nothing is rolled for it and no counter
// moves; only the slot and the equipment are random.
void ShopCrateManager::OpenFixed(Opening& opening, int itemCount, ItemQuality quality) {
    opening.source = FixedQualitySource(quality);
    const Configs configs =
        quality == ItemQuality::R_Grade_Powerful ? RGradeEquipment() : AllEquipment();
    for (int item = 0; item < itemCount; ++item) {
        MakeItem(opening, configs, quality);
    }
}

// Draws in two steps, first a slot kind by weight, then one of its configurations, so the number
// of configurations in a slot does not change that slot's odds. With only weapons at weight 30 and
// boots at 10 available, a weapon comes in 3 of 4 draws, be there two weapons or twenty. False
// means that nothing was added to the inventory or to the opening.
bool ShopCrateManager::MakeItem(Opening& opening, const Configs& configs, ItemQuality quality) {
    std::array<Configs, kSlotKinds.size()> groups;
    for (const EquipmentConfig* config : configs) {
        // Equipment of a type outside kSlotKinds is passed over and never comes from a crate.
        const auto kind = std::find(kSlotKinds.begin(), kSlotKinds.end(), config->GetType());
        if (kind != kSlotKinds.end()) {
            groups[static_cast<std::size_t>(kind - kSlotKinds.begin())].push_back(config);
        }
    }
    const std::array<int, 6> slotWeights =
        SlotWeights(Balance(), QualityGrade{quality, Grade::GradeI}.IsRGrade());
    std::vector<int> weights;
    std::vector<std::size_t> filled;
    // The two lists grow together, so a drawn weight leads back to its slot. A slot without
    // equipment is left out, and its share goes to the others.
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (!groups[group].empty()) {
            weights.push_back(slotWeights[group]);
            filled.push_back(group);
        }
    }
    const std::string what = "[Crates] Crate type " + CrateName(opening.crate) + ", quality " +
                             std::string(EnumText(quality));
    if (filled.empty()) {
        engine::log::Error(what + ": no equipment of a crate's slot kinds, the item is not made");
        return false;
    }
    // Only filled slots take part in the draw, so the group has at least one configuration to
    // pick.
    const Configs& group = groups[Helper::WeightedRandom<std::size_t>(
        std::span<const int>(weights), std::span<const std::size_t>(filled))];
    const EquipmentConfig* config =
        group[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(group.size())))];
    std::optional<Equipment> made = equipmentFactory_.CreateEquipment(
        config->Id, QualityGrade{quality, Grade::GradeI}, 1, std::nullopt);
    if (!made) {
        engine::log::Error(what + ": " + config->Id + " was not made");
        return false;
    }
    // Must come before the move below, which leaves the made item without its contents.
    if (opening.addItems) {
        inventory_.AddItem(*made, opening.source);
    }
    opening.items.push_back(std::make_shared<Equipment>(std::move(*made)));
    return true;
}

// Gives each quality's share of the total weight in percent: weights of 70 and 30 become 70 and
// 30, and weights of 1 and 3 become 25 and 75. Crates of a fixed quality, and unknown kinds, have
// no roll to describe and give nullopt.
std::optional<std::vector<DropChance>> ShopCrateManager::GetDropChances(CrateType crateType) {
    const ShopBalance& balance = Balance();
    std::vector<int> weights;
    std::vector<ItemQuality> qualities;
    if (crateType == CrateType::Simple) {
        const auto simple = SimpleWeights(balance);
        weights.assign(simple.begin(), simple.end());
        qualities.assign(kSimpleQualities.begin(), kSimpleQualities.end());
    } else if (crateType == CrateType::Better || crateType == CrateType::Best) {
        const auto rolled =
            crateType == CrateType::Better ? BetterWeights(balance) : BestWeights(balance);
        weights.assign(rolled.begin(), rolled.end());
        qualities.assign(kRolledQualities.begin(), kRolledQualities.end());
    } else {
        return std::nullopt;
    }
    float total = 0.0F;
    for (int weight : weights) {
        total += static_cast<float>(weight);
    }
    std::vector<DropChance> chances;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        // If the weights add up to zero, each chance is 0 instead of the result of a division by
        // zero.
        const float chance =
            total > 0.0F ? static_cast<float>(weights[index]) / total * 100.0F : 0.0F;
        chances.emplace_back(configsService_.GetRandomEquipmentConfig(qualities[index]), chance);
    }
    return chances;
}

// The shorter or longer wait depends on how many Better crate items were ever made. With a
// new-player length of 5 and a regular one of 20, a total of 4 still gives 5, and a total of 5
// gives 20.
int ShopCrateManager::BetterCrateReset(const ShopSaveData& shop) const {
    const ShopBalance& balance = Balance();
    return shop.openedBetterCrateCount >= balance.timesToOpenForNewPlayersBetterCrateToGetPowerful
               ? balance.timesToOpenBetterCrateToGetPowerful
               : balance.timesToOpenForNewPlayersBetterCrateToGetPowerful;
}

// Read from the configuration service at each call and not kept, so a roll uses the balance held
// at that moment.
const ShopBalance& ShopCrateManager::Balance() const {
    return configsService_.RemoteGameConfig().shopBalance;
}

// Empty references are dropped, so MakeItem can use the entries unchecked. Without a database the
// list is empty and MakeItem logs an error for each item. The pointers own nothing and are held
// only for the length of one opening.
ShopCrateManager::Configs ShopCrateManager::AllEquipment() const {
    Configs configs;
    if (const auto database = configsService_.Database()) {
        for (const auto& config : database->equipment) {
            if (config.Get() != nullptr) {
                configs.push_back(config.Get());
            }
        }
    }
    return configs;
}

// Without a database this too is empty, and an R-grade item then fails in MakeItem with its
// counters unchanged.
ShopCrateManager::Configs ShopCrateManager::RGradeEquipment() const {
    const auto database = configsService_.Database();
    return database != nullptr ? database->GetRGradeEquipmentConfigs() : Configs{};
}

}  // namespace game
