/*
 * Holds one merge selection, target first, together with the rule for the target's grade and the
 * candidates gathered from the inventory. A pick or un-pick changes the selection and then gathers
 * the candidates again. Once the selection has the target and as many ingredients as the rule asks
 * for, Merge checks it against the inventory, lets the refund facade settle the ingredients, adds
 * the result and reports it. TryAutoMerge fills the selection by itself for batches. Pieces are
 * held as copies, which is why they are compared with the held ones before merging.
 */
#include "items/equipment/MergeBuilder.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "items/equipment/IEquipmentRefundFacade.h"
#include "items/equipment/ItemComparers.h"
#include "items/equipment/MergeRuleChecks.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"

namespace game {
namespace {

constexpr const char* kSource = "equipment_merge";

const Equipment* AsPiece(const IItem& item) {
    return dynamic_cast<const Equipment*>(&item);
}

// The ID alone does not decide: a piece and a token with equal IDs are different entries.
bool SameEntry(const IItem& a, const IItem& b) {
    return (AsPiece(a) != nullptr) == (AsPiece(b) != nullptr) && a.UniqueId() == b.UniqueId();
}

}  // namespace

MergeBuilder::MergeBuilder(IInventory& inventory, IEquipmentFactory& equipmentFactory,
                           IConfigsService& configsService, IChallengesFacade& challengesFacade,
                           IAnalyticsService& analyticsService,
                           IEquipmentRefundFacade& refundFacade, ISaveDataService& saveDataService)
    : inventory_(inventory),
      equipmentFactory_(equipmentFactory),
      configsService_(configsService),
      challengesFacade_(challengesFacade),
      analyticsService_(analyticsService),
      refundFacade_(refundFacade),
      saveDataService_(saveDataService) {}

std::shared_ptr<IItem> MergeBuilder::TargetItem() const {
    return selectedItems_.empty() ? nullptr : selectedItems_.front();
}

bool MergeBuilder::IsExcludedQuality(ItemQuality quality) const {
    return std::find(excludedQualites.begin(), excludedQualites.end(), quality) !=
           excludedQualites.end();
}

bool MergeBuilder::IsSelected(const IItem& item) const {
    return std::any_of(selectedItems_.begin(), selectedItems_.end(),
                       [&](const auto& selected) { return SameEntry(*selected, item); });
}

bool MergeBuilder::IsCandidate(const IItem& item) const {
    return std::any_of(ingridients_.begin(), ingridients_.end(),
                       [&](const auto& candidate) { return SameEntry(*candidate, item); });
}

// Every picked unit of a token is its own entry with amount 1, so counting entries counts units.
int MergeBuilder::PickedUnits(const IItem& token) const {
    return static_cast<int>(
        std::count_if(selectedItems_.begin(), selectedItems_.end(),
                      [&](const auto& selected) { return SameEntry(*selected, token); }));
}

// A token the inventory has no record of counts as zero units.
int MergeBuilder::OwnedUnits(const IItem& token) const {
    const Resource* held = inventory_.GetResource(token.UniqueId());
    return held != nullptr ? held->Amount() : 0;
}

std::shared_ptr<IItem> MergeBuilder::EntryFor(const IItem& item) const {
    if (const Equipment* piece = AsPiece(item)) {
        return std::make_shared<Equipment>(*piece);
    }
    // The cast gives null for a resource that is not a token, and the null entry tells the caller
    // that the item cannot be picked.
    auto config = std::dynamic_pointer_cast<const TokenResourceConfig>(
        configsService_.GetResourceBaseConfig(item.UniqueId()));
    return config != nullptr ? std::make_shared<Token>(std::move(config), 1) : nullptr;
}

void MergeBuilder::GatherIngridients(bool excludeEquiped) {
    const std::shared_ptr<IItem> target = TargetItem();
    if (target == nullptr) {
        return;
    }
    mergeRule_ = configsService_.Database()->GetMergeRule(target->Quality());
    if (mergeRule_ == nullptr) {
        selectedItems_.clear();
        return;
    }
    const PlayerEquipmentData& worn =
        saveDataService_.LoadData<InventorySaveData>()->playerEquipmentData;
    ItemList candidates;
    for (const Equipment& piece : inventory_.Items()) {
        // The flag does two things: it leaves out worn pieces and also those of the excluded
        // qualities. Without it both may become candidates.
        if (excludeEquiped &&
            (worn.IsItemEquipped(&piece) || IsExcludedQuality(piece.Quality().quality))) {
            continue;
        }
        // The target is never its own ingredient; the other pieces are judged by the rule together
        // with what is already selected.
        if (SameEntry(piece, *target) ||
            !merge_rules::ItemIsValid(*mergeRule_, piece, selectedItems_)) {
            continue;
        }
        candidates.push_back(std::make_shared<Equipment>(piece));
    }
    for (const std::shared_ptr<Resource>& resource : inventory_.Resources()) {
        if (resource->Amount() == 0 || !merge_rules::IsToken(*resource) ||
            !merge_rules::TokenIsValid(*mergeRule_, *resource, *target)) {
            continue;
        }
        // The same shared resource is listed once per unit, up to the limit: an amount of 2 gives
        // two entries and 7 gives four. IsMergeable and TryAutoMerge count entries, so one entry
        // must stand for one unit.
        const int units = std::min(resource->Amount(), kMaxTokenCandidates);
        candidates.insert(candidates.end(), static_cast<std::size_t>(units), resource);
    }
    ingridients_ = std::move(candidates);
}

bool MergeBuilder::TryAddItem(const IItem& item, bool excludeEquiped, MergeResult& result) {
    result = MergeResult::Failed;
    if (selectedItems_.empty()) {
        // The first pick becomes the target, and only a piece can be one.
        if (AsPiece(item) == nullptr) {
            return false;
        }
        selectedItems_.push_back(EntryFor(item));
        GatherIngridients(excludeEquiped);
        result = MergeResult::Added;
        return true;
    }
    const bool token = merge_rules::IsToken(item);
    // Picking a selected piece again un-picks it. A token is un-picked this way only when a single
    // unit is owned; with 3 owned, a second pick goes on below and adds another unit.
    if (IsSelected(item) && (!token || OwnedUnits(item) == 1)) {
        RemoveItem(item);
        GatherIngridients(excludeEquiped);
        result = MergeResult::Removed;
        return true;
    }
    // A full selection takes nothing more, and a token can be picked only as often as it is owned:
    // with 2 owned and 2 picked, a third pick fails. The result is still Failed from the start of
    // the method.
    if (!IsCandidate(item) || ReadyToMerge() || (token && PickedUnits(item) >= OwnedUnits(item))) {
        return false;
    }
    std::shared_ptr<IItem> entry = EntryFor(item);
    if (entry == nullptr) {
        return false;
    }
    selectedItems_.push_back(std::move(entry));
    GatherIngridients(excludeEquiped);
    result = MergeResult::Added;
    return true;
}

void MergeBuilder::RemoveItem(const IItem& item) {
    if (!selectedItems_.empty() && SameEntry(*selectedItems_.front(), item) &&
        AsPiece(item) != nullptr) {
        selectedItems_.clear();
        return;
    }
    // The search starts behind the target, or at the beginning when the selection is empty, since
    // a step of one would then pass the end. Only the first match is erased, so a token loses one
    // unit and keeps the others.
    const auto found = std::find_if(
        selectedItems_.begin() + (selectedItems_.empty() ? 0 : 1), selectedItems_.end(),
        [&](const auto& selected) { return SameEntry(*selected, item); });
    if (found != selectedItems_.end()) {
        selectedItems_.erase(found);
        // Gathers without exclusions; TryAddItem gathers once more afterwards, so that its own
        // flag decides.
        GatherIngridients(false);
    }
}

bool MergeBuilder::ReadyToMerge() const {
    // The extra one is the target: a rule with two ingredients is ready at exactly three entries.
    return mergeRule_ != nullptr && !selectedItems_.empty() &&
           selectedItems_.size() == mergeRule_->mergeQualites.size() + 1;
}

// Counts candidates and not picks, so it suits a selection that holds only the target.
bool MergeBuilder::IsMergeable() const {
    return mergeRule_ != nullptr && ingridients_.size() >= mergeRule_->mergeQualites.size();
}

std::shared_ptr<IItem> MergeBuilder::GetResultItem() {
    const std::shared_ptr<IItem> target = TargetItem();
    if (target == nullptr || mergeRule_ == nullptr || target->ItemConfig() == nullptr) {
        return nullptr;
    }
    // The result takes over the target's ID and level, so Merge adds it only after the held target
    // has left.
    std::optional<Equipment> result = equipmentFactory_.CreateEquipment(
        target->ItemConfig()->Key(), mergeRule_->result, target->Level(), target->UniqueId());
    return result ? std::make_shared<Equipment>(std::move(*result)) : nullptr;
}

// The first fault found is the one reported, and a selection of the wrong size is refused before
// its entries are looked at.
std::string MergeBuilder::MergeFault(const std::shared_ptr<IItem>& result) const {
    if (!ReadyToMerge()) {
        return "the selection is not complete";
    }
    for (const std::shared_ptr<IItem>& selected : selectedItems_) {
        if (AsPiece(*selected) == nullptr) {
            // All picked units of the token are compared with the stock, because two entries of
            // one unit each would pass singly even if only one unit is left.
            if (PickedUnits(*selected) > OwnedUnits(*selected)) {
                return selected->UniqueId() + " is no longer held";
            }
            continue;
        }
        const Equipment* held = inventory_.FindItem(selected->UniqueId());
        if (held == nullptr) {
            return selected->UniqueId() + " is no longer held";
        }
        // The refund and the result read the picked copies.
        if (held->Level() != selected->Level() || held->Quality() != selected->Quality()) {
            return selected->UniqueId() + " changed since it was picked";
        }
    }
    return result == nullptr ? "its result cannot be made" : std::string();
}

std::string MergeBuilder::Refusal() {
    return MergeFault(GetResultItem());
}

bool MergeBuilder::Merge() {
    // The result is made before anything changes, so a kind that cannot be made is refused while
    // the ingredients are still held.
    const std::shared_ptr<IItem> result = GetResultItem();
    if (const std::string fault = MergeFault(result); !fault.empty()) {
        engine::log::Error("MergeBuilder: the merge is refused, " + fault);
        return false;
    }
    const std::string resultId = result->UniqueId();
    // The order matters: the selected pieces leave first, the target among them, and the result
    // then enters under the target's ID.
    refundFacade_.MergeRefund(selectedItems_);
    challengesFacade_.IncreaseTrigger(ChallengeTrigger::Merge_Equipment, 1);
    inventory_.AddItem(*std::static_pointer_cast<Equipment>(result), kSource);
    // These pointers lead into the selection's own copies, which outlive the held pieces, so the
    // selection must stay untouched until analytics has been called. Tokens are left out.
    std::vector<const Equipment*> used;
    for (const std::shared_ptr<IItem>& selected : selectedItems_) {
        if (const Equipment* piece = AsPiece(*selected)) {
            used.push_back(piece);
        }
    }
    const Equipment* held = inventory_.FindItem(resultId);
    // The inventory's own entry is reported when it can be found, otherwise the piece built above.
    analyticsService_.SendEquipmentMerged(held != nullptr ? *held : *AsPiece(*result), used);
    return true;
}

bool MergeBuilder::TryAutoMerge(ItemList& merged) {
    if (!IsMergeable()) {
        return false;
    }
    // A sorted copy leaves the candidate list in its gathered order. Among equal grades the lower
    // level comes first, so less upgraded pieces are used up before others, and the stable sort
    // keeps ties in gathered order.
    ItemList best = ingridients_;
    std::stable_sort(best.begin(), best.end(),
                     [](const auto& a, const auto& b) { return MergeComparer{}(*a, *b); });
    // IsMergeable has made sure that there are enough candidates for every index. The loop expects
    // only the target to be selected: a rule with two ingredients then ends at three entries,
    // while an ingredient picked earlier would overfill the selection and Merge would refuse it.
    for (std::size_t index = 0; index < mergeRule_->mergeQualites.size(); ++index) {
        // A candidate without an entry is left out, and the short selection is then refused by
        // Merge.
        if (std::shared_ptr<IItem> entry = EntryFor(*best[index])) {
            selectedItems_.push_back(std::move(entry));
        }
    }
    merged.insert(merged.end(), selectedItems_.begin(), selectedItems_.end());
    return Merge();
}

ItemList MergeBuilder::GatherAllItemsByQuality(ItemQuality itemQuality) const {
    ItemList found;
    if (IsExcludedQuality(itemQuality)) {
        return found;
    }
    for (const Equipment& piece : inventory_.Items()) {
        if (piece.Quality().quality == itemQuality) {
            // Copies, so the list stays valid while a merge changes the inventory.
            found.push_back(std::make_shared<Equipment>(piece));
        }
    }
    return found;
}

// Candidates, selection and rule are dropped together, so nothing gathered for one target is
// applied to the next.
void MergeBuilder::Reset() {
    ingridients_.clear();
    selectedItems_.clear();
    mergeRule_ = nullptr;
}

}  // namespace game
