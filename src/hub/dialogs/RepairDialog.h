#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "foundation/contracts/hub/IRepairDialogItems.h"
#include "ui/dialogs/FloatingDialog.h"

namespace engine {
class AnimationPlayer;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class GameObjectPool;
class ICoroutineRunner;
class IInventory;
class ILocalizationService;
class ISaveDataService;
class ISceneService;
class RepairItemWidget;
class RepairableBuildingBehaviour;

// The floating dialog over a broken building: one row per required resource, and the action
// button once everything is placed. One dialog serves every building in turn; following a
// building rebuilds its rows.
class RepairDialog : public FloatingDialog, public IRepairDialogItems {
public:
    static constexpr int MAX_ITEMS_BEFORE_SCALE = 4;
    static constexpr float ITEM_SCALE_FACTOR = 0.1F;
    static constexpr float kButtonRefreshDelay = 1.0F;

    engine::Ref<engine::Transform> scaleOffsetTransform;  // set in the template
    engine::Ref<engine::GameObject> mainContent;
    engine::Ref<GameObjectPool> itemsPool;  // of RepairItemWidget rows
    engine::Ref<engine::Text> actionButtonText;
    engine::Ref<Button> actionButton;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition buttonAppearClipTransition;
    engine::ClipTransition openAssembleClipTransition;
    engine::ClipTransition openingClipTransition;
    engine::Ref<engine::GameObject> headerRect;
    engine::Ref<engine::Text> headerTitle;
    // The header of a building with a unique reward; a template may leave it out.
    engine::Ref<engine::GameObject> rewardHeaderRect;
    engine::Ref<engine::Text> rewardHeaderTitle;
    engine::Ref<engine::Text> rewardHeaderText;
    engine::Ref<engine::Image> rewardHeaderIcon;

    static void Describe(engine::Schema<RepairDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructRepair(ISaveDataService& saveDataService,
                         ILocalizationService& localizationService, ISceneService& sceneService,
                         IInventory& inventory, ICoroutineRunner& coroutineRunner);

    void SetFollowTarget(engine::Component& target,
                         const engine::Vector3& offset = engine::Vector3::zero) override;
    // The followed target when it is a repairable building.
    RepairableBuildingBehaviour* Building() const;
    const std::vector<RepairItemWidget*>& Items() const { return items_; }
    // The row of the key, when shown.
    RepairItemWidget* ItemOf(const std::string& key) const;
    void ActionButtonClicked();

    engine::Event<>& OnOpened() override { return Dialog::OnOpened; }
    engine::Event<>& OnResourceGain() override { return resourceGain_; }
    std::vector<RepairItemState> RepairItems() const override;

protected:
    void OpenOver() override;

private:
    void RebuildItems(RepairableBuildingBehaviour& building);
    void ShowHeader(const RepairableBuildingBehaviour& building);
    void RefreshButton(float delay);
    void Play(const engine::ClipTransition& clip);

    ISaveDataService* saveDataService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    std::vector<RepairItemWidget*> items_;
    engine::RoutineHandle pendingButtonRefresh_;
    engine::Vector3 originalScale_ = engine::Vector3::one;
    engine::Event<> resourceGain_;
    engine::SubscriptionBag subscriptions_;
    engine::SubscriptionBag buildingSubscriptions_;
    engine::SubscriptionBag itemSubscriptions_;
};

// The same dialog in its second template, for buildings whose repair needs unique items.
class UniqueItemRepairDialog final : public RepairDialog {
public:
    static void Describe(engine::Schema<UniqueItemRepairDialog>& s) { s.Base<RepairDialog>(); }
};

}  // namespace game
