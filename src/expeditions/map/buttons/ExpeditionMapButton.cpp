#include "expeditions/map/buttons/ExpeditionMapButton.h"

#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ShowObject.h"
#include "expeditions/map/buttons/BossFightNotice.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {
namespace {

bool CountsForNotices(const Resource& resource) {
    return resource.Key() == BossFightNotice::kGasKey ||
           resource.Key() == BossFightNotice::kBossTokenKey;
}

}  // namespace

void ExpeditionMapButton::Describe(engine::Schema<ExpeditionMapButton>& s) {
    s.Base<Button>();
    s.Field("regularNotification", &ExpeditionMapButton::regularNotification);
    s.Field("bossFightNotification", &ExpeditionMapButton::bossFightNotification);
    s.Field("glow", &ExpeditionMapButton::glow);
}

void ExpeditionMapButton::InjectFrom(engine::IInstantiator& instantiator) {
    AppearingButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionMapButton::Construct);
}

void ExpeditionMapButton::Construct(ISaveDataService& saveDataService, IZonesFacade& zonesFacade,
                                    ICheckpointService& checkpoints, IInventory& inventory,
                                    IConfigsService& configs,
                                    IPlayerCalculatorFacade& playerCalculator,
                                    IFeatureUnlocks& featureUnlocks, IUIManager& uiManager) {
    saveDataService_ = &saveDataService;
    zonesFacade_ = &zonesFacade;
    checkpoints_ = &checkpoints;
    inventory_ = &inventory;
    configs_ = &configs;
    playerCalculator_ = &playerCalculator;
    featureUnlocks_ = &featureUnlocks;
    uiManager_ = &uiManager;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ExpeditionMapButton::OnEnable() {
    AppearingButton::OnEnable();
    if (inventory_ == nullptr) {
        return;
    }
    RefreshState();
    resourceAdded_ =
        engine::ScopedSubscription(inventory_->OnResourceAdded(), [this](Resource& resource, int) {
            if (CountsForNotices(resource)) {
                RefreshState();
            }
        });
    resourceRemoved_ = engine::ScopedSubscription(inventory_->OnResourceRemoved(),
                                                  [this](Resource& resource, int) {
                                                      if (CountsForNotices(resource)) {
                                                          RefreshState();
                                                      }
                                                  });
    badgeUpdated_ = engine::ScopedSubscription(zonesFacade_->OnNewExpeditionBadgeUpdated(), [this] {
        SetShown(regularNotification, IsRegularNotificationActive());
    });
}

void ExpeditionMapButton::OnDisable() {
    resourceAdded_.Reset();
    resourceRemoved_.Reset();
    badgeUpdated_.Reset();
    AppearingButton::OnDisable();
}

bool ExpeditionMapButton::IsExpeditionsUnlocked() const {
    return featureUnlocks_ != nullptr && featureUnlocks_->IsUnlocked(FeatureTypeId::Expeditions);
}

bool ExpeditionMapButton::IsRegularNotificationActive() {
    if (!IsExpeditionsUnlocked()) {
        return false;
    }
    const ExpeditionZoneName zone = zonesFacade_->GetNextToPlayZoneName();
    const ExpeditionLevelSaveData* record = zonesFacade_->GetFirstNotCompletedLevel(zone);
    return record != nullptr &&
           zonesFacade_->IsNewLevelAvailable(zone, record->levelIndex,
                                             playerCalculator_->GetTotalCombatPower());
}

bool ExpeditionMapButton::IsBossNotificationActive() {
    return BossFightNotice::IsActive(*checkpoints_, *inventory_,
                                     configs_->RemoteGameConfig().bossesBalance);
}

void ExpeditionMapButton::RefreshState() {
    SetShown(regularNotification, IsRegularNotificationActive());
    RefreshVisuals();
    OnExpeditionAvailable.Raise();
}

void ExpeditionMapButton::RefreshVisuals() {
    const bool boss = IsBossNotificationActive();
    SetShown(bossFightNotification, boss);
    SetShown(glow, boss);
    if (boss) {
        SetShown(regularNotification, false);
    }
}

void ExpeditionMapButton::ClickPerformed() {
    if (!IsExpeditionsUnlocked()) {
        // The feature-unlock dialog is not built yet: the request is logged.
        engine::log::Info("FeatureUnlockDialog.Setup(Expeditions)");
        SetShown(regularNotification, false);
        SetShown(glow, false);
        return;
    }
    ShowMap();
}

// The press is remembered with the expeditions record's next save.
void ExpeditionMapButton::ShowMap() {
    if (auto record = saveDataService_->LoadData<ExpeditionsSaveData>()) {
        record->expeditionsButtonPressed = true;
    }
    uiManager_->OpenDialog<ExpeditionMapDialog>();
}

}  // namespace game
