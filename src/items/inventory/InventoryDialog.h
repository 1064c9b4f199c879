#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/items/IInventoryDialog.h"
#include "ui/core/Dialog.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class CPWidget;
class IEquipmentRefundFacade;
class IEquipmentUpgrade;
class IHarvestToolUpgrade;
class IPlayerCalculatorFacade;
class IPlayerCoreFacade;
class ISaveDataService;
class ITimeService;
class IWorldObjectsService;
class MapTypeProvider;
class MergePanel;
class PlayerEquipmentSlotManager;
class Scene;
class SlotGrid;
struct InventoryScreenDialogs;

// What the player owns and wears. It opens only in a hub or the tutorial zone; while open the
// game is paused, the light turned to the inventory's angle and the currency header shown.
class InventoryDialog final : public Dialog, public IInventoryDialog {
public:
    static constexpr engine::Vector3 kDefaultLightingRotation{65.967F, -56.107F, -127.727F};
    static constexpr engine::Vector3 kInventoryLightingRotation{11.313F, -20.167F, -78.185F};
    static constexpr float kScrollToTopSeconds = 0.4F;

    InventoryDialog() { dialogType = DialogType::Fullscreen; }

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> atkText;
    engine::Ref<engine::Text> healthText;
    engine::Ref<CPWidget> cpWidget;
    engine::Ref<Button> crondelToolButton;  // the harvest tool's cell
    engine::Ref<engine::GameObject> notificationBadge;
    engine::Ref<SlotGrid> slotGrid;
    engine::Ref<PlayerEquipmentSlotManager> playerEquipmentSlot;
    engine::Ref<Button> mergeButton;  // opens the merge panel
    engine::Ref<engine::GameObject> mergeAvailableIcon;
    engine::Ref<MergePanel> mergePanel;
    engine::Ref<engine::GameObject> tutorialFadeObject;
    engine::Ref<engine::RectTransform> crondelToolNonTutorialParent;
    engine::Ref<engine::RectTransform> crondelToolTutorialParent;
    engine::Vector3 tutorialPosition;

    static void Describe(engine::Schema<InventoryDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The scene (its light) and the screens above items are optional.
    void ConstructInventory(MapTypeProvider& mapTypeProvider, ITimeService& timeService,
                            IPlayerCalculatorFacade& playerCalculator,
                            IEquipmentRefundFacade& refunds, IEquipmentUpgrade& equipmentUpgrade,
                            ISaveDataService& saveDataService,
                            IWorldObjectsService& worldObjectsService,
                            IPlayerCoreFacade& playerCoreFacade,
                            IHarvestToolUpgrade& harvestToolUpgrade, std::vector<Scene*> scenes,
                            std::vector<InventoryScreenDialogs*> screens);

    void Open() override;
    void Open(Callback onOpen, Callback onClose) override;
    void OpenOnResources(const std::string& resourceKey) override;
    // The resource of the latest OpenOnResources; empty until then.
    const std::string& ShownResource() const { return shownResource_; }
    void UpdateView();
    // The lesson's layout: the game runs and only the harvest-tool cell takes taps.
    void ToggleTutorial(bool on);
    bool TutorialLayout() const { return tutorialLayout_; }
    // True in a hub (the map's name holds "hub") or the tutorial zone, or when no map is known.
    bool CanOpenHere() const;

protected:
    void OnInit() override;
    void BeforeOpen() override;
    void BeforeClose() override;
    void CloseOver() override;
    void OnCoveredByFullscreenDialog() override;
    void OnUncoveredByFullscreenDialog(Dialog& uncoveredBy) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EvaluateToolBadge();
    void TurnLight(const engine::Vector3& rotation);
    void ScrollToTop();
    void OnToolButtonClicked();
    void MoveToolButton(engine::Transform* parent);
    void ShowHeader(bool onlyWhenHidden);
    engine::Task<void> ShowResourceInfo(std::string resourceKey);

    MapTypeProvider* mapTypeProvider_ = nullptr;
    ITimeService* timeService_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    IEquipmentRefundFacade* refunds_ = nullptr;
    IEquipmentUpgrade* equipmentUpgrade_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    IWorldObjectsService* worldObjectsService_ = nullptr;
    IPlayerCoreFacade* playerCoreFacade_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    Scene* scene_ = nullptr;
    const InventoryScreenDialogs* screens_ = nullptr;
    engine::Vector3 toolLocalPosition_;
    engine::Vector3 toolLocalScale_ = engine::Vector3(1.0F, 1.0F, 1.0F);
    std::string shownResource_;
    bool tutorialLayout_ = false;
    engine::SubscriptionBag subscriptions_;
    engine::SubscriptionBag mergeSubscriptions_;
};

}  // namespace game
