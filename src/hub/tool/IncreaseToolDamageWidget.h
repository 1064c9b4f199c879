#pragma once

#include <string>

#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class Button;
class IAnalyticsService;
class IBoostsService;
class IConfigsService;
class IHarvestToolUpgrade;
class IPremiumFacade;
class IRewardedService;
class ISaveDataService;
class ISceneService;
class IStoreFacade;
class ITimeService;
class MapTypeProvider;

// The HUD button that starts the tool's damage boost for a rewarded advertisement, or for
// free the first time in the camp and in an expedition (always for a premium player). It
// shows some time after arrival, once the tool is strong enough and no boost runs, and never
// once the endless boost is owned.
class IncreaseToolDamageWidget final : public Widget {
public:
    static constexpr const char* AD_KEY = "AD_REWARDED_DOUBLE_DAMAGE";
    static constexpr const char* AD_IDENTIFIER = "triple_damage_reward";

    engine::Ref<engine::Image> toolImage;
    engine::Ref<Button> activateButton;
    engine::Ref<engine::Image> crownImage;
    engine::Ref<engine::Image> badge;
    SpriteAddress regularBadgeSprite;
    SpriteAddress vipBadgeSprite;
    engine::Ref<engine::GameObject> freeLabelText;
    float warningTextLifetime = 1.0F;

    static void Describe(engine::Schema<IncreaseToolDamageWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructBoost(IRewardedService& rewardedService, IBoostsService& boostsService,
                        IHarvestToolUpgrade& harvestToolUpgrade, IConfigsService& configsService,
                        ISaveDataService& saveDataService, ISceneService& sceneService,
                        MapTypeProvider& mapTypeProvider, ITimeService& timeService,
                        IAnalyticsService& analyticsService, IStoreFacade& storeFacade,
                        IPremiumFacade& premiumFacade);

    // Where the "not ready" text floats up: beside the button.
    engine::Vector3 FloatingTextPosition() const;
    bool IsFreeOffer();
    void ActivateClicked();

private:
    void StopPendingCheck();
    bool EndlessBoostOwned() const;
    bool BoostRunning() const;
    bool CanDisplayActivateButton() const;
    void RefreshVisuals();
    void ShowActivateButtonWithDelay();
    void TryShowActivateButton();
    void Activate();
    void OnPurchased(StoreProductTypeId product);
    void ShowNotReady();
    void SaveShop();

    IRewardedService* rewardedService_ = nullptr;
    IBoostsService* boostsService_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    ITimeService* timeService_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    IPremiumFacade* premiumFacade_ = nullptr;
    engine::RoutineHandle pendingCheck_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
