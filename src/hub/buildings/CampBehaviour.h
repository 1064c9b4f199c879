#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "foundation/contracts/hub/ICampBuilding.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"

namespace game {

class IHarvestToolNotificationService;
class IOfferFacade;
enum class OfferTypeId : int;
struct WeaponActionData;

// The camp, where the harvest tool is upgraded: a paid, timed action whose record sits in the
// inventory record's weaponUpgrades and whose claim raises the tool level. From tool level 20
// the camp itself must first be rebuilt as an ordinary repairable building; which of the two
// applies is decided anew on every call.
class CampBehaviour final : public RepairableBuildingBehaviour, public ICampBuilding {
public:
    static constexpr int TUTORIAL_TOOL_LEVEL = 3;
    static constexpr int REQUIRED_TOOL_LEVEL_TO_UPGRADE = 20;
    static constexpr float kInteractDistanceAfterUpgrade = 6.0F;
    static constexpr float kOfferDelay = 1.5F;  // seconds

    engine::Event<> OnShowUpgradeWidget;
    engine::Event<> OnUpgradeStarted;

    static void Describe(engine::Schema<CampBehaviour>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCamp(IOfferFacade& offerFacade,
                       IHarvestToolNotificationService& harvestToolNotifications);

    bool CampNeedsUpgrade() const override;
    bool CanBeOpened() const { return canBeOpened_; }
    void SetCanBeOpened(bool value) { canBeOpened_ = value; }
    // The running tool upgrade's record, else none.
    WeaponActionData* Upgrade() const;
    bool IsToolUpgradeInProgress() const override;
    bool IsToolUpgradeCompleted() const override;
    bool TutorialLevelNotMet() const;

    void Init(MapChunk& chunk) override;
    void OnSceneStart() override;
    void Process() override;
    std::optional<std::type_index> ActionDialog() const override;
    bool CanPerformAction() const override;
    void StartAction() override;
    void CompleteProgress() override;
    void FinishAction() override;
    void SetStartTime(const std::string& startTime) override;
    std::optional<std::string> GetProgressStartTime() const override;
    bool CanBeShownInMap() const override;
    std::vector<ResourceInfo> GetMissingItems() const override;
    std::string GetActionType() const override { return "Upgrade"; }
    std::string SkipWithAdKey() const override;

protected:
    void OnDestroy() override;
    void ProcessActionDialogState() override;

private:
    int ToolLevel() const;
    void HoldUpgrade(std::size_t index);
    void ProcessToolDialogState();
    void OnTriggerExit();
    void SetPlayerInCampTrigger(bool state);
    void CheckRadioOffer();
    void CheckToolOffer();
    void TickOffers();

    IOfferFacade* offerFacade_ = nullptr;
    IHarvestToolNotificationService* harvestToolNotifications_ = nullptr;
    bool canBeOpened_ = false;
    std::optional<std::size_t> upgradeIndex_;
    std::optional<float> radioOfferIn_;
    std::optional<float> toolOfferIn_;
    engine::SubscriptionBag triggerEvents_;
};

}  // namespace game
