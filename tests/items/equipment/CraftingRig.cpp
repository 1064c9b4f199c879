/*
 * Wires the crafting classes to recording doubles, so that a test can compare the order of what
 * happened in one list of strings. Analytics sends, challenge triggers, stock changes and refunds
 * all append to the same journal, which is what makes their relative order visible. The
 * constructor loads the configuration, binds the rig's own members into the container and then
 * subscribes to the inventory and the refunds. The remaining methods stock the rig, look pieces up
 * or change the save record and the merge rules directly.
 */
#include "tests/items/equipment/CraftingRig.h"

namespace crafting_test {

CraftingAnalytics::CraftingAnalytics(std::vector<std::string>& journal) : journal_(journal) {}

CraftingAnalytics::~CraftingAnalytics() = default;

void CraftingAnalytics::SendEquipmentUpgrade(const EquipmentUpgradeData& data) {
    upgrades.push_back(data);
    journal_.push_back("sent upgrade");
}

void CraftingAnalytics::SendEquipmentLevelDown(const EquipmentLevelDownData& data) {
    levelDowns.push_back(data);
    journal_.push_back("sent level down");
}

void CraftingAnalytics::SendEquipmentDowngrade(const EquipmentDowngradeData& data) {
    downgrades.push_back(data);
    journal_.push_back("sent downgrade");
}

// Writes the result first and then the used pieces in the order given, for example "sent merged c
// from a b". Only the ids are kept, so no pointer to a consumed piece outlives the call.
void CraftingAnalytics::SendEquipmentMerged(const Equipment& result,
                                            const std::vector<const Equipment*>& used) {
    std::string line = "sent merged " + result.UniqueId() + " from";
    for (const Equipment* piece : used) {
        line += " " + piece->UniqueId();
    }
    journal_.push_back(line);
}

RecordingChallenges::RecordingChallenges(std::vector<std::string>& journal) : journal_(journal) {}

RecordingChallenges::~RecordingChallenges() = default;

// Counts the call, whatever the amount, and writes the trigger as its enum number, as in "trigger
// 3 1".
void RecordingChallenges::IncreaseTrigger(ChallengeTrigger trigger, int amount) {
    ++raised;
    journal_.push_back("trigger " + std::to_string(static_cast<int>(trigger)) + " " +
                       std::to_string(amount));
}

CraftingRig::CraftingRig() {
    configs.service.Load();
    inventory.InitializeAsync().Forget();
    container.Bind<IInventory>().To<Inventory>().FromInstance(inventory);
    container.Bind<IEquipmentFactory>().To<EquipmentFactory>().FromInstance(factory);
    container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    container.Bind<IAnalyticsService>().To<CraftingAnalytics>().FromInstance(analytics);
    container.Build();
    // The subscriptions capture this and are stored in the member declared last, so they are
    // destroyed before the inventory and the journal they use.
    journaling.emplace_back(inventory.OnResourceAddedWithSource(),
                            [this](Resource& resource, int amount, std::string_view source) {
                                journal.push_back("add " + std::to_string(amount) + " " +
                                                  resource.Key() + " " + std::string(source));
                            });
    // The removal event carries a negative change, so it is negated for the journal: -50 reads as
    // "spend 50".
    journaling.emplace_back(inventory.OnResourceRemoved(), [this](Resource& resource, int n) {
        journal.push_back("spend " + std::to_string(-n) + " " + resource.Key());
    });
    journaling.emplace_back(inventory.OnRemoveItem(), [this](Equipment& piece) {
        journal.push_back("remove " + piece.UniqueId());
    });
    journaling.emplace_back(inventory.OnAddItem(), [this](Equipment& piece) {
        journal.push_back("add piece " + piece.UniqueId());
    });
    journaling.emplace_back(refunds.OnRefund(), [this](RefundTypeId type) {
        journal.push_back("refunded " + std::to_string(static_cast<int>(type)));
    });
}

CraftingRig::~CraftingRig() = default;

std::shared_ptr<MergeRulesConfig> GradeUpRule(QualityGrade first, int ingredients) {
    auto rule = std::make_shared<MergeRulesConfig>();
    rule->firstItemQuality.quality = first;
    rule->result = {first.quality, static_cast<Grade>(static_cast<int>(first.grade) + 1)};
    rule->mergeQualites.assign(static_cast<std::size_t>(ingredients), MergeRule{first});
    return rule;
}

// Looks the piece up again after adding it, so the caller gets the held piece and not the
// factory's result. The configuration id must exist, because the result is dereferenced unchecked.
Equipment& CraftingRig::Give(const std::string& id, const std::string& configId,
                             QualityGrade quality, int level) {
    inventory.AddItem(*factory.CreateEquipment(configId, quality, level, id), "test");
    return *inventory.FindItem(id);
}

void CraftingRig::Give(const std::string& key, int amount) {
    inventory.GetResource(key)->Add(amount, "test");
}

int CraftingRig::Held(const std::string& key) {
    return inventory.GetResource(key)->Amount();
}

// The id must belong to a held piece, since the lookup result is dereferenced directly.
Equipment& CraftingRig::Piece(const std::string& id) {
    return *inventory.FindItem(id);
}

InventorySaveData& CraftingRig::Record() {
    return *saves.LoadData<InventorySaveData>();
}

// Changes the save record itself, without passing through the inventory, so this method adds no
// journal line of its own.
void CraftingRig::Wear(const Equipment& piece) {
    Record().playerEquipmentData.EquipItem(piece);
}

std::vector<engine::AssetRef<MergeRulesConfig>>& CraftingRig::Rules() {
    return const_cast<DatabaseConfig&>(*configs.service.Database()).mergeRules;
}

// Replaces the shipped rules completely, so a merge test depends only on the rules passed in; an
// empty list leaves none.
void CraftingRig::SetRules(const std::vector<std::shared_ptr<MergeRulesConfig>>& rules) {
    Rules().clear();
    for (const auto& rule : rules) {
        Rules().emplace_back(rule->name, rule);
    }
}

}  // namespace crafting_test
