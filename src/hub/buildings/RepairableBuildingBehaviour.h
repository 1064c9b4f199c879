#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/records/ResourcePack.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "foundation/contracts/hub/RepairableBuildingType.h"
#include "hub/buildings/RepairDialogType.h"
#include "hub/buildings/TimedBuildingBehaviour.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

class IAnalyticsService;
class IConfigsService;
class IInventory;
class IObjectiveSystem;
class IRepairableFacade;
class ISaveDataService;
struct RepairableBuildingData;

// A broken hub building the player repairs: required resources are placed into it piece by
// piece, then a timed assembly runs against server time, and a claim makes it assembled for
// good. Its progress is the current map's record of its GUID, looked up on each use, so records
// other buildings append never leave it reading a moved entry.
class RepairableBuildingBehaviour : public TimedBuildingBehaviour, public IRepairableBuilding {
public:
    bool requireObjective = false;
    std::vector<std::string> requiresObjectiveToShow;
    std::vector<ResourcePack> requiredItems;
    game::RepairableBuildingType repairableBuildingType = game::RepairableBuildingType::Default;
    engine::AssetRef<engine::Sprite> sprite;
    std::vector<engine::Ref<engine::GameObject>> destroyedObjects;
    std::vector<engine::Ref<engine::GameObject>> repairedObjects;
    bool autoRefreshProximityTrigger = true;
    std::string titleText;
    std::string repairButtonText = "ASSEMBLE";
    std::string completedText = "COMPLETED";
    std::string claimText = "CLAIM";
    RepairDialogType repairDialogType = RepairDialogType::Regular;
    bool hasUniqueReward = false;
    engine::AssetRef<engine::Sprite> uniqueRewardSprite;
    std::string uniqueRewardInfo;  // localization key
    std::string notificationBodyInfo = "ASSEMBLED";

    engine::Event<const ResourceBaseConfig&> OnResourcesPlaced;
    engine::Event<> OnAssembleCompleted;
    engine::Event<> OnInitialized;

    static void Describe(engine::Schema<RepairableBuildingBehaviour>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructRepairable(ISaveDataService& saveDataService, IInventory& inventory,
                             IConfigsService& configsService, IObjectiveSystem& objectiveSystem,
                             IRepairableFacade& repairableFacade,
                             IAnalyticsService& analyticsService);

    game::RepairableBuildingType RepairableBuildingType() const { return repairableBuildingType; }
    bool HasUniqueReward() const { return hasUniqueReward; }
    // The unique reward's picture and its info text key.
    std::pair<const engine::AssetRef<engine::Sprite>&, const std::string&> GetUniqueRewardData()
        const {
        return {uniqueRewardSprite, uniqueRewardInfo};
    }
    bool Assembled() const { return assembled_; }
    bool Constructed() const { return constructed_; }
    bool IsRepairInProgress() const override { return holdsAction_; }
    int RepairDuration() const { return repairDuration_; }
    // The saved placed list of the current map's record.
    std::vector<ResourceInfo>* CollectedResources() const;

    void Init(MapChunk& chunk) override;
    void Process() override;
    void SetStartTime(const std::string& startTime) override;
    void CompleteProgress() override;
    void FinishAction() override;
    void StartAction() override;
    bool CanPerformAction() const override;
    std::optional<std::string> GetProgressStartTime() const override;
    std::string GetDebugName() const override;
    // The repair dialog of the building's repair dialog type.
    std::optional<std::type_index> ActionDialog() const override;

    virtual void OnSceneStart();
    virtual bool CanBeShownInMap() const;
    std::vector<ResourceInfo> GetMissingItems() const override;
    bool ShowObjectivesCompleted() const override;
    virtual std::string GetActionType() const { return "Repair"; }

    bool HaveResourcesToPlace(const std::string& key) const;
    // As the repair dialog's item widget asks: what is held of the key, up to what is still
    // required, leaves the inventory into the building; the placed amounts fly to the target.
    void PlaceResources(const std::string& key, engine::Transform* target,
                        std::function<void()> onCompleted);
    // Placed over required, averaged over the requirements; 1 without any.
    float ItemCollectionProgress() const;
    std::vector<ResourceInfo> GetRequiredItems() const;
    bool IsClaimed() const;

    // The objectives' view.
    engine::Event<>& AssembleCompleted() override { return OnAssembleCompleted; }
    engine::Event<>& Initialized() override { return OnInitialized; }
    engine::Event<const ResourceBaseConfig&>& ResourcesPlaced() override {
        return OnResourcesPlaced;
    }
    bool IsAssembled() const override { return assembled_; }
    const std::vector<ResourcePack>& RequiredItems() const override { return requiredItems; }
    int PlacedAmountOf(const std::string& key) const override;
    engine::Transform* BuildingTransform() const override { return transform(); }
    const engine::AssetRef<engine::Sprite>& BuildingSprite() const override { return sprite; }

protected:
    void OnDestroy() override;
    virtual void ProcessActionDialogState();
    void SetRepairState(bool isRepaired);
    void HoldGateOpen(bool held);
    void DisplayClaimDialog(bool state);
    void ShowProgressPanel();
    RepairableBuildingData& Record() const;

    ISaveDataService* SaveDataService() const { return saveDataService_; }
    IObjectiveSystem* ObjectiveSystem() const { return objectiveSystem_; }
    IInventory* Inventory() const { return inventory_; }
    bool SceneStarted() const { return sceneStarted_; }
    IConfigsService* ConfigsService() const { return configsService_; }
    IRepairableFacade* RepairableFacade() const { return repairableFacade_; }
    IAnalyticsService* AnalyticsService() const { return analyticsService_; }

private:
    void RemoveBrokenRequirements();
    void ApplyRequirementsOverride();
    bool ObjectivesToShowCompleted() const;
    ActionData* HeldAction() const;

    ISaveDataService* saveDataService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IObjectiveSystem* objectiveSystem_ = nullptr;
    IRepairableFacade* repairableFacade_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    int repairDuration_ = 0;
    bool assembled_ = false;
    bool constructed_ = false;
    bool holdsAction_ = false;
    bool sceneStarted_ = false;
    engine::ScopedSubscription triggerExit_;
};

}  // namespace game
