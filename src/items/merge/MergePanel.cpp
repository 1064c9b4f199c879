#include "items/merge/MergePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/IItemConfig.h"
#include "config/records/MergeRulesConfig.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceActions.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/utils/EnumInfo.h"
#include "items/equipment/EquipmentMergeStats.h"
#include "items/equipment/IEquipmentRefundFacade.h"
#include "items/equipment/ItemComparers.h"
#include "items/equipment/MergeAll.h"
#include "items/equipment/MergeBuilder.h"
#include "items/equipment/MergeRuleChecks.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/ItemGrid.h"
#include "items/inventory/ScrollGlide.h"
#include "items/inventory/SlotGrid.h"
#include "items/merge/MergeAllResultWidget.h"
#include "items/merge/MergeGridOrder.h"
#include "items/merge/MergeGridSlot.h"
#include "items/merge/MergeResultWidget.h"
#include "items/merge/MergeSlot.h"
#include "items/merge/MergeStatsWidget.h"
#include "items/ui/FloatingItemPreview.h"
#include "persistence/records/ItemRecords.h"
#include "ui/core/Button.h"

namespace game {

namespace {

void Show(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

MergePanel::MergePanel() = default;
MergePanel::~MergePanel() = default;

void MergePanel::Describe(engine::Schema<MergePanel>& s) {
    s.Field("itemGrid", &MergePanel::itemGrid);
    s.Field("levelStats", &MergePanel::levelStats);
    s.Field("combatStats", &MergePanel::combatStats);
    s.Field("mergeSlots", &MergePanel::mergeSlots);
    s.Field("resultSlot", &MergePanel::resultSlot);
    s.Field("mergeResultWidget", &MergePanel::mergeResultWidget);
    s.Field("mergeAllResultWidget", &MergePanel::mergeAllResultWidget);
    s.Field("floatingItemPool", &MergePanel::floatingItemPool);
    s.Field("mergeButton", &MergePanel::mergeButton);
    s.Field("mergeAllButton", &MergePanel::mergeAllButton);
    s.Field("closeButton", &MergePanel::closeButton);
    s.Field("headerText", &MergePanel::headerText);
    s.Field("labelText", &MergePanel::labelText);
    s.Field("noEquipmentText", &MergePanel::noEquipmentText);
    s.Field("scrollRect", &MergePanel::scrollRect);
    s.Field("labelHolder", &MergePanel::labelHolder);
}

void MergePanel::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MergePanel::ConstructPanel);
}

void MergePanel::ConstructPanel(IInventory& inventory, engine::IInstantiator& instantiator,
                                IConfigsService& configsService, ILocalizationService& localization,
                                engine::IDeviceActions& deviceActions) {
    inventory_ = &inventory;
    instantiator_ = &instantiator;
    configsService_ = &configsService;
    localization_ = &localization;
    deviceActions_ = &deviceActions;
    subscriptions_.Clear();
    if (Button* button = mergeAllButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { MergeAll(); });
    }
    if (Button* button = closeButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { Close(); });
    }
    if (Button* button = mergeButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { Merge(); });
    }
    for (const engine::Ref<MergeSlot>& ref : mergeSlots) {
        if (MergeSlot* slot = ref.Get()) {
            subscriptions_.Add(slot->OnSelect,
                               [this, slot](std::shared_ptr<IItem> item) { Unpick(item, *slot); });
        }
    }
}

std::unique_ptr<MergeBuilder> MergePanel::MakeBuilder() const {
    return instantiator_->Instantiate<MergeBuilder>();
}

MergeBuilder& MergePanel::Probe() {
    if (probe_ == nullptr) {
        probe_ = MakeBuilder();
    }
    return *probe_;
}

void MergePanel::Setup() {
    if (inventory_ == nullptr) {
        engine::log::Error("MergePanel: opened before it was constructed");
        return;
    }
    Show(noEquipmentText.Get(), inventory_->Items().empty());
    mergeBuilder_.reset();
    animationEnded_ = true;
    EmptyMergeSlots();
    if (MergeSlot* result = resultSlot.Get()) {
        result->Setup(nullptr);
    }
    BuildGrid();
    gameObject()->SetActive(true);
    RefreshView();
    AskDialogToRefresh();
}

void MergePanel::AskDialogToRefresh() {
    if (auto* dialog = GetComponentInParent<InventoryDialog>(true)) {
        dialog->UpdateView();
    }
}

void MergePanel::BuildGrid() {
    ItemGrid* grid = itemGrid.Get();
    if (grid == nullptr || inventory_ == nullptr) {
        return;
    }
    std::vector<IItem*> items = merge_grid::Ordered(*inventory_, Probe());
    if (mergeBuilder_ != nullptr) {
        items = merge_grid::ForSelection(std::move(items), *mergeBuilder_);
    }
    mergeGridSlots_ = grid->DisplayInOrder<MergeGridSlot>(
        items, {}, [this](InventoryGridSlot& slot) { Pick(static_cast<MergeGridSlot&>(slot)); });
    if (mergeBuilder_ == nullptr || mergeBuilder_->SelectedItems().size() < 2) {
        return;
    }
    const ItemList& selected = mergeBuilder_->SelectedItems();
    const auto token = std::find_if(selected.begin(), selected.end(),
                                    [](const auto& item) { return merge_rules::IsToken(*item); });
    if (token == selected.end()) {
        return;
    }
    for (MergeGridSlot* slot : mergeGridSlots_) {
        const IItem* shown = slot->Item();
        if (shown != nullptr && merge_rules::IsToken(*shown) &&
            shown->UniqueId() == (*token)->UniqueId()) {
            slot->Setup(
                shown, shown->Count() - SelectedUnits(*shown),
                [this](InventoryGridSlot& s) { Pick(static_cast<MergeGridSlot&>(s)); },
                grid->canShowUpgradeArrow, grid->canShowEquippedState);
            break;
        }
    }
}

int MergePanel::SelectedUnits(const IItem& token) const {
    if (mergeBuilder_ == nullptr) {
        return 0;
    }
    const ItemList& selected = mergeBuilder_->SelectedItems();
    return static_cast<int>(std::count_if(selected.begin(), selected.end(), [&](const auto& item) {
        return merge_grid::SameEntry(*item, token);
    }));
}

void MergePanel::RefreshView() {
    if (MergeSlot* result = resultSlot.Get()) {
        result->Setup(nullptr);
    }
    BuildGrid();
    const bool selection = mergeBuilder_ != nullptr;
    Show(mergeButton.Get(), selection && mergeBuilder_->ReadyToMerge());
    Show(headerText.Get(), selection);
    const std::shared_ptr<IItem> target = selection ? mergeBuilder_->TargetItem() : nullptr;
    if (target != nullptr && configsService_ != nullptr && localization_ != nullptr) {
        const EquipmentMergeStats level(*target, EquipmentStats::Level, *configsService_,
                                        *localization_);
        const EquipmentMergeStats combat(*target, EquipmentStats::Stats, *configsService_,
                                         *localization_);
        if (MergeStatsWidget* widget = levelStats.Get()) {
            widget->Setup(&level, false);
        }
        if (MergeStatsWidget* widget = combatStats.Get()) {
            widget->Setup(&combat, false);
        }
    } else {
        Show(levelStats.Get(), false);
        Show(combatStats.Get(), false);
    }
    const DatabaseConfig* database =
        configsService_ != nullptr ? configsService_->Database().get() : nullptr;
    for (MergeGridSlot* slot : mergeGridSlots_) {
        slot->Refresh();
        const IItem* item = slot->Item();
        if (item != nullptr && dynamic_cast<const Equipment*>(item) != nullptr &&
            (database == nullptr || database->GetMergeRule(item->Quality()) == nullptr)) {
            slot->SetLocked(true);
        }
    }
    for (const engine::Ref<MergeSlot>& ref : mergeSlots) {
        Show(ref.Get(), true);
    }
    CheckForMergeables();
    UpdateAvailableIcons();
    Show(mergeAllButton.Get(), !selection);
    if (selection) {
        ShowMergeState();
    } else {
        ResetLabelHolder();
        EmptyMergeSlots();
    }
}

void MergePanel::UpdateAvailableIcons() {
    for (MergeGridSlot* slot : mergeGridSlots_) {
        const IItem* item = slot->Item();
        slot->SetAvailable(mergeBuilder_ == nullptr && item != nullptr &&
                           merge_grid::IsMergeableTarget(Probe(), *item, false));
    }
}

void MergePanel::ShowMergeState() {
    const std::shared_ptr<IItem> target = mergeBuilder_->TargetItem();
    const MergeRulesConfig* rule = mergeBuilder_->MergeRule();
    if (target == nullptr || rule == nullptr) {
        return;
    }
    const IItemConfig* config = target->ItemConfig();
    if (engine::Text* header = headerText.Get(); header != nullptr && config != nullptr) {
        header->SetText(localization_->GetLocalizedString(config->Name()));
    }
    if (MergeSlot* result = resultSlot.Get()) {
        result->Setup(*target, rule->result, target->Level(), false, false);
    }
    const std::size_t entries = rule->mergeQualites.size();
    for (std::size_t index = 1; index < mergeSlots.size(); ++index) {
        MergeSlot* slot = mergeSlots[index].Get();
        if (slot == nullptr) {
            continue;
        }
        if (index > entries) {
            Show(slot, false);
            continue;
        }
        const MergeRule& entry = rule->mergeQualites[index - 1];
        if (slot->IsEmpty()) {
            slot->Setup(*target, entry.quality, 0, true, !entry.sameItem);
        }
    }
    const ItemList& selected = mergeBuilder_->SelectedItems();
    for (MergeGridSlot* slot : mergeGridSlots_) {
        const IItem* item = slot->Item();
        if (item == nullptr) {
            continue;
        }
        const bool picked = merge_grid::Contains(selected, *item);
        if (merge_rules::IsToken(*item)) {
            if (picked && slot->Count() <= 0) {
                slot->SetSelected(true);
            }
            continue;
        }
        if (picked) {
            slot->SetSelected(true);
        } else if (!merge_grid::Contains(mergeBuilder_->Ingridients(), *item)) {
            slot->SetLocked(true);
        }
    }
}

engine::RectTransform* MergePanel::LabelHolder() const {
    if (engine::RectTransform* holder = labelHolder.Get()) {
        return holder;
    }
    const engine::Text* label = labelText.Get();
    return label != nullptr ? dynamic_cast<engine::RectTransform*>(label->transform()->Parent())
                            : nullptr;
}

void MergePanel::ResetLabelHolder() {
    if (engine::RectTransform* holder = LabelHolder()) {
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(holder));
        holder->SetAnchoredPosition({holder->AnchoredPosition().x, kLabelStartHeight});
    }
}

void MergePanel::ShowRequirementLabel() {
    const std::shared_ptr<IItem> target = mergeBuilder_->TargetItem();
    const MergeRulesConfig* rule = mergeBuilder_->MergeRule();
    const DatabaseConfig* database = configsService_->Database().get();
    if (target == nullptr || rule == nullptr || rule->mergeQualites.empty() ||
        target->ItemConfig() == nullptr) {
        return;
    }
    const GradeVisuals* visuals =
        database != nullptr && database->decorationConfig.Get() != nullptr
            ? database->decorationConfig.Get()->GetGradeVisuals(rule->mergeQualites.front().quality)
            : nullptr;
    const std::string word = rule->firstItemQuality.sameItem
                                 ? target->ItemConfig()->Name()
                                 : UpperCase(EnumText(target->ItemConfig()->Type()));
    if (engine::Text* label = labelText.Get()) {
        TextValues values;
        values[0] = std::to_string(rule->mergeQualites.size());
        values[1] = visuals != nullptr ? visuals->GetColorGrade(*localization_) : std::string();
        values[2] = localization_->GetLocalizedString(word);
        label->SetText(localization_->GetLocalizedString("REQUIRED_MATERIALS", values));
    }
    if (engine::RectTransform* holder = LabelHolder()) {
        ResetLabelHolder();
        engine::DoAnchorPosY(*holder, kLabelEndHeight, kLabelSeconds)
            .SetUpdate(true)
            .SetTarget(*holder);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        GlideToTop(*scroll, kScrollSeconds);
    }
}

void MergePanel::EmptyMergeSlots() {
    for (const engine::Ref<MergeSlot>& ref : mergeSlots) {
        if (MergeSlot* slot = ref.Get()) {
            slot->Setup(nullptr);
        }
    }
}

MergeSlot* MergePanel::FirstEmptyMergeSlot() const {
    for (const engine::Ref<MergeSlot>& ref : mergeSlots) {
        MergeSlot* slot = ref.Get();
        if (slot != nullptr && slot->IsEmpty()) {
            return slot;
        }
    }
    return nullptr;
}

void MergePanel::Pick(MergeGridSlot& slot) {
    if (!animationEnded_ || slot.Item() == nullptr) {
        return;
    }
    if (mergeBuilder_ == nullptr) {
        mergeBuilder_ = MakeBuilder();
    }
    MergeResult result = MergeResult::Failed;
    if (!mergeBuilder_->TryAddItem(*slot.Item(), false, result)) {
        if (mergeBuilder_->SelectedItems().empty()) {
            mergeBuilder_.reset();
        }
        return;
    }
    if (mergeBuilder_->SelectedItems().empty()) {
        mergeBuilder_.reset();
        RefreshView();
        return;
    }
    PlacementAnimation(result, slot);
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().mergeItemPlace);
    }
}

void MergePanel::PlacementAnimation(MergeResult result, MergeGridSlot& slot) {
    if (result == MergeResult::Removed) {
        for (const engine::Ref<MergeSlot>& ref : mergeSlots) {
            MergeSlot* merge = ref.Get();
            if (merge != nullptr && !merge->IsEmpty() &&
                merge_grid::SameEntry(*merge->Item(), *slot.Item())) {
                merge->Setup(nullptr);
                break;
            }
        }
        RefreshView();
        return;
    }
    if (mergeBuilder_->SelectedItems().size() == 1) {
        ShowRequirementLabel();
    }
    MergeSlot* target = FirstEmptyMergeSlot();
    if (target == nullptr) {
        animationEnded_ = true;
        RefreshView();
        return;
    }
    std::shared_ptr<IItem> picked = mergeBuilder_->SelectedItems().back();
    target->Reserve(picked);
    animationEnded_ = false;
    const auto alive = Watch();
    auto arrive = [this, alive, target, picked](FloatingItemPreview* flying) {
        if (alive.Expired()) {
            return;
        }
        if (engine::GraphicsDevice::SystemMemorySize() <= kCollectAtMostMegabytes &&
            deviceActions_ != nullptr) {
            deviceActions_->CollectMemory();
        }
        if (target->Item() == picked) {
            target->Setup(picked);
        }
        Show(flying, false);
        RefreshView();
        animationEnded_ = true;
    };
    GameObjectPool* pool = floatingItemPool.Get();
    FloatingItemPreview* flying = pool != nullptr ? pool->Take<FloatingItemPreview>() : nullptr;
    if (flying == nullptr) {
        arrive(nullptr);
        return;
    }
    flying->MoveTo(*picked, slot.transform()->Position(), target->transform()->Position(),
                   kFlightSeconds, [arrive, flying] { arrive(flying); });
}

void MergePanel::Unpick(const std::shared_ptr<IItem>& item, MergeSlot& slot) {
    if (mergeBuilder_ == nullptr || item == nullptr || !animationEnded_) {
        return;
    }
    mergeBuilder_->RemoveItem(*item);
    slot.Setup(nullptr);
    if (mergeBuilder_->SelectedItems().empty()) {
        mergeBuilder_.reset();
    }
    RefreshView();
}

void MergePanel::Merge() {
    if (mergeBuilder_ == nullptr || !mergeBuilder_->ReadyToMerge() || !animationEnded_) {
        return;
    }
    // A refused merge keeps the selection and shows nothing.
    if (const std::string refusal = mergeBuilder_->Refusal(); !refusal.empty()) {
        engine::log::Error("MergePanel: the merge is refused, " + refusal);
        RefreshView();
        return;
    }
    if (MergeResultWidget* widget = mergeResultWidget.Get()) {
        widget->Setup(mergeBuilder_, {});
    }
    mergeBuilder_->Merge();
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().mergeSeq);
    }
    Setup();
}

void MergePanel::MergeAll() {
    if (inventory_ == nullptr || mergeBuilder_ != nullptr) {
        return;
    }
    auto* dialog = GetComponentInParent<InventoryDialog>(true);
    SlotGrid* grid = dialog != nullptr ? dialog->slotGrid.Get() : nullptr;
    if (grid != nullptr) {
        grid->restrictUpdateView = true;
    }
    const std::unique_ptr<MergeBuilder> batch = MakeBuilder();
    const MergeAllOutcome outcome = game::MergeAll(*inventory_, *batch);
    if (grid != nullptr) {
        grid->restrictUpdateView = false;
    }
    if (MergeAllResultWidget* widget = mergeAllResultWidget.Get()) {
        widget->Setup(outcome.results, outcome.consumed);
    }
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().mergeAllSeq);
    }
    Setup();
}

void MergePanel::Close() {
    const bool holdsItem = std::any_of(mergeSlots.begin(), mergeSlots.end(), [](const auto& ref) {
        return ref.Get() != nullptr && !ref.Get()->IsEmpty();
    });
    if (holdsItem) {
        mergeBuilder_.reset();
        animationEnded_ = true;
        EmptyMergeSlots();
        RefreshView();
        return;
    }
    gameObject()->SetActive(false);
    OnClose.Raise();
}

bool MergePanel::CheckForMergeables() {
    bool found = false;
    if (inventory_ != nullptr && instantiator_ != nullptr) {
        std::vector<const Equipment*> pieces;
        for (const Equipment& piece : inventory_->Items()) {
            pieces.push_back(&piece);
        }
        std::stable_sort(pieces.begin(), pieces.end(), [](const Equipment* a, const Equipment* b) {
            return MergeComparer{}(*b, *a);
        });
        for (const Equipment* piece : pieces) {
            const auto& excluded = MergeBuilder::excludedQualites;
            if (std::find(excluded.begin(), excluded.end(), piece->Quality().quality) !=
                excluded.end()) {
                continue;
            }
            if (merge_grid::IsMergeableTarget(Probe(), *piece, true)) {
                found = true;
                break;
            }
        }
    }
    if (Button* button = mergeAllButton.Get()) {
        button->SetInteractable(found);
    }
    return found;
}

}  // namespace game
