#pragma once

#include <array>
#include <string>

#include "config/balance/QualityGrade.h"
#include "engine/di/Declarations.h"
#include "items/equipment/IMergeBuilder.h"

namespace game {

class IAnalyticsService;
class IChallengesFacade;
class IConfigsService;
class IEquipmentFactory;
class IEquipmentRefundFacade;
class IInventory;
class ISaveDataService;
struct Equipment;

// The merge rules at work on one selection. A small object: each batch makes its own and the
// merge panel keeps one for the player's selection. Worn pieces are read from the inventory
// record's worn ids.
class MergeBuilder final : public IMergeBuilder {
public:
    // Never ingredients when worn pieces are excluded, and never batch targets.
    static constexpr std::array<ItemQuality, 6> excludedQualites{
        ItemQuality::Powerful,     ItemQuality::R_Grade_Powerful, ItemQuality::Epic,
        ItemQuality::R_Grade_Epic, ItemQuality::Legendary,        ItemQuality::R_Grade_Legendary};
    // A token stands among the candidates at most this many times.
    static constexpr int kMaxTokenCandidates = 4;

    using Deps = engine::Deps<IInventory, IEquipmentFactory, IConfigsService, IChallengesFacade,
                              IAnalyticsService, IEquipmentRefundFacade, ISaveDataService>;
    using Contracts = engine::Contracts<IMergeBuilder>;

    MergeBuilder(IInventory& inventory, IEquipmentFactory& equipmentFactory,
                 IConfigsService& configsService, IChallengesFacade& challengesFacade,
                 IAnalyticsService& analyticsService, IEquipmentRefundFacade& refundFacade,
                 ISaveDataService& saveDataService);

    const ItemList& SelectedItems() const override { return selectedItems_; }
    std::shared_ptr<IItem> TargetItem() const override;
    const ItemList& Ingridients() const override { return ingridients_; }
    const MergeRulesConfig* MergeRule() const override { return mergeRule_; }
    void SetMergeRule(const MergeRulesConfig* rule) override { mergeRule_ = rule; }

    bool TryAddItem(const IItem& item, bool excludeEquiped, MergeResult& result) override;
    bool Merge() override;
    bool ReadyToMerge() const override;
    void RemoveItem(const IItem& item) override;
    std::shared_ptr<IItem> GetResultItem() override;
    void Reset() override;

    // Why Merge would refuse the selection now, or empty; nothing is logged.
    std::string Refusal();
    // A rule exists and there are at least as many candidates as it has ingredients.
    bool IsMergeable() const;
    // Completes the selection with the best candidates and merges it; the whole selection,
    // target first, is appended to `merged` when the merge is tried.
    bool TryAutoMerge(ItemList& merged);
    // Copies of every held piece of the quality (any grade, worn or not), in inventory order;
    // none for the excluded qualities.
    ItemList GatherAllItemsByQuality(ItemQuality itemQuality) const;

private:
    void GatherIngridients(bool excludeEquiped);
    bool IsExcludedQuality(ItemQuality quality) const;
    bool IsSelected(const IItem& item) const;
    bool IsCandidate(const IItem& item) const;
    int PickedUnits(const IItem& token) const;
    int OwnedUnits(const IItem& token) const;
    // A selection entry for the item: a copy of a piece, one unit of a token.
    std::shared_ptr<IItem> EntryFor(const IItem& item) const;
    // Why the current selection cannot merge, or empty.
    std::string MergeFault(const std::shared_ptr<IItem>& result) const;

    IInventory& inventory_;
    IEquipmentFactory& equipmentFactory_;
    IConfigsService& configsService_;
    IChallengesFacade& challengesFacade_;
    IAnalyticsService& analyticsService_;
    IEquipmentRefundFacade& refundFacade_;
    ISaveDataService& saveDataService_;
    const MergeRulesConfig* mergeRule_ = nullptr;
    ItemList ingridients_;
    ItemList selectedItems_;
};

}  // namespace game
