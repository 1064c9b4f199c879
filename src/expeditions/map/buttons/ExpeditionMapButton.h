#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/AppearingButton.h"

namespace game {

class ICheckpointService;
class IConfigsService;
class IFeatureUnlocks;
class IInventory;
class IPlayerCalculatorFacade;
class ISaveDataService;
class IZonesFacade;

// The hub's road to the expeditions: opens the expedition map once the feature is unlocked,
// and shows a notice when a new level can be played or a boss fight is affordable.
class ExpeditionMapButton final : public AppearingButton {
public:
    engine::Ref<engine::GameObject> regularNotification;
    engine::Ref<engine::GameObject> bossFightNotification;
    engine::Ref<engine::GameObject> glow;

    engine::Event<> OnExpeditionAvailable;

    static void Describe(engine::Schema<ExpeditionMapButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IZonesFacade& zonesFacade,
                   ICheckpointService& checkpoints, IInventory& inventory, IConfigsService& configs,
                   IPlayerCalculatorFacade& playerCalculator, IFeatureUnlocks& featureUnlocks,
                   IUIManager& uiManager);

    void ClickPerformed() override;
    void UpdateView() override {}
    void RefreshState();
    bool IsExpeditionsUnlocked() const;
    bool IsRegularNotificationActive();
    bool IsBossNotificationActive();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshVisuals();
    void ShowMap();

    ISaveDataService* saveDataService_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription resourceAdded_;
    engine::ScopedSubscription resourceRemoved_;
    engine::ScopedSubscription badgeUpdated_;
};

}  // namespace game
