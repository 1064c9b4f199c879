#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class IDeviceActions;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class Button;
class GameObjectPool;
class IConfigsService;
class IInventory;
class IItem;
class ILocalizationService;
class ItemGrid;
class MergeAllResultWidget;
class MergeBuilder;
class MergeGridSlot;
class MergeResultWidget;
class MergeSlot;
class MergeStatsWidget;
enum class MergeResult : int;

// The inventory's merge screen: the player picks a target and its ingredients from a grid
// (each pick flies into a merge slot), sees what the target becomes, and merges the selection
// or everything mergeable at once. The merge builder decides every rule.
class MergePanel final : public Widget {
public:
    static constexpr float kLabelStartHeight = 962.0F;
    static constexpr float kLabelEndHeight = 1100.0F;
    static constexpr float kLabelSeconds = 0.5F;
    static constexpr float kScrollSeconds = 0.4F;
    static constexpr float kFlightSeconds = 0.25F;
    // Devices with at most this much memory collect after every placement.
    static constexpr int kCollectAtMostMegabytes = 3499;

    engine::Ref<ItemGrid> itemGrid;
    engine::Ref<MergeStatsWidget> levelStats;
    engine::Ref<MergeStatsWidget> combatStats;
    // Slot 0 takes the target, the others the ingredients.
    std::vector<engine::Ref<MergeSlot>> mergeSlots;
    engine::Ref<MergeSlot> resultSlot;
    engine::Ref<MergeResultWidget> mergeResultWidget;
    engine::Ref<MergeAllResultWidget> mergeAllResultWidget;
    engine::Ref<GameObjectPool> floatingItemPool;
    engine::Ref<Button> mergeButton;
    engine::Ref<Button> mergeAllButton;
    engine::Ref<Button> closeButton;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Text> noEquipmentText;
    engine::Ref<engine::ScrollRect> scrollRect;
    // The requirement label's holder; the label's parent when unset.
    engine::Ref<engine::RectTransform> labelHolder;

    engine::Event<> OnClose;

    MergePanel();
    ~MergePanel() override;

    static void Describe(engine::Schema<MergePanel>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPanel(IInventory& inventory, engine::IInstantiator& instantiator,
                        IConfigsService& configsService, ILocalizationService& localization,
                        engine::IDeviceActions& deviceActions);

    // Opens the panel with nothing selected.
    void Setup();
    // Whether a batch merge would merge anything; the merge-all button follows the answer.
    bool CheckForMergeables();
    bool MergeIsActive() const { return mergeBuilder_ != nullptr; }
    const MergeBuilder* Selection() const { return mergeBuilder_.get(); }
    const std::vector<MergeGridSlot*>& GridSlots() const { return mergeGridSlots_; }

private:
    std::unique_ptr<MergeBuilder> MakeBuilder() const;
    MergeBuilder& Probe();
    void BuildGrid();
    void RefreshView();
    void UpdateAvailableIcons();
    void ShowMergeState();
    void ShowRequirementLabel();
    void ResetLabelHolder();
    void EmptyMergeSlots();
    void Pick(MergeGridSlot& slot);
    void PlacementAnimation(MergeResult result, MergeGridSlot& slot);
    void Unpick(const std::shared_ptr<IItem>& item, MergeSlot& slot);
    void Merge();
    void MergeAll();
    void Close();
    void AskDialogToRefresh();
    MergeSlot* FirstEmptyMergeSlot() const;
    int SelectedUnits(const IItem& token) const;
    engine::RectTransform* LabelHolder() const;

    IInventory* inventory_ = nullptr;
    engine::IInstantiator* instantiator_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    engine::IDeviceActions* deviceActions_ = nullptr;
    std::shared_ptr<MergeBuilder> mergeBuilder_;
    std::unique_ptr<MergeBuilder> probe_;
    std::vector<MergeGridSlot*> mergeGridSlots_;
    bool animationEnded_ = true;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
