/*
 * Holds the state of a button that trades a watched ad for a resource. The public fields are
 * filled from the template, the service pointers by Construct, and the resource, target, key and
 * ad data by Setup. Two of the subscriptions live between OnEnable and OnDisable, and the third
 * follows the attached dialog.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "ui/core/Button.h"

namespace engine {
// Named here without their headers, since the fields below hold them through Ref.
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class IInventory;
class ILocalizationService;
class IPremiumFacade;
class IRewardedService;
class IUIManager;
class IWatchedAdsTrackService;
class PaidGetResourceDialog;
class ResourceBaseConfig;

// Grants 20 gems' worth of the missing resource for one rewarded ad of the opener's limited
// placement, showing how many ads are left and when more come.
class GetResourcesForWatchAdLimitedWidget final : public Button {
public:
    // Set in the template.
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::Text> remainingAdsText;
    engine::Ref<engine::Text> getAmountText;
    engine::Ref<engine::Text> remainingTimeText;
    engine::Ref<engine::GameObject> remainingAdsHolder;
    std::vector<engine::Ref<engine::GameObject>> tintObjects;
    engine::Ref<engine::HorizontalLayoutGroup> panelHorizontalLayoutGroup;
    int defaultTopPadding = 0;
    int hiddenRemainingTopPadding = -10;
    engine::Ref<engine::Image> panelBackground;
    std::string displayingRemainingBackgroundSprite;
    std::string hiddenRemainingBackgroundSprite;
    std::string displayingRemainingBackgroundPremiumSprite;
    std::string hiddenRemainingBackgroundPremiumSprite;
    // Passed along with the warnings that a refused click shows.
    float warningTextLifetime = 2.0F;

    // Raised when the flight arrives, by which time the resource has already been added.
    engine::Event<> OnResourcesFlightOver;

    static void Describe(engine::Schema<GetResourcesForWatchAdLimitedWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Button::Construct;
    void Construct(IRewardedService& rewardedService, IConfigsService& configsService,
                   IInventory& inventory, IWatchedAdsTrackService& watchedAdsTrackService,
                   ILocalizationService& localizationService, IUIManager& uiManager,
                   IPremiumFacade& premiumFacade);

    // Optional for the tint: with no dialog attached it depends on the remaining ads alone.
    void AttachTo(PaidGetResourceDialog& dialog);
    void Setup(std::shared_ptr<const ResourceBaseConfig> resourceConfig,
               const engine::Vector3& flyingResourcesTarget, std::string analyticsKey,
               RewardAdData adData);
    void SetButtonInteractability(bool state);
    void ClickPerformed() override;
    // Does nothing until Construct has supplied the configs.
    void RefreshRemainingAdsVisuals();

    int AmountPerAd() const;
    int RemainingAds() const;

protected:
    // Also called by Construct when the button is already active, so it has to bear running twice.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ReceiveReward();
    void RefreshTint();
    void RefreshRemainingTimeText();

    // The services are not owned. They are null until Construct runs, which can be after OnEnable.
    IRewardedService* rewardedService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IWatchedAdsTrackService* watchedAds_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IPremiumFacade* premiumFacade_ = nullptr;
    engine::Ref<PaidGetResourceDialog> dialog_;
    // Not reset by OnDisable, unlike the two below.
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription timeReset_;
    engine::ScopedSubscription adWatched_;
    // Shared ownership keeps the config alive for as long as the button may still grant from it.
    std::shared_ptr<const ResourceBaseConfig> resourceConfig_;
    engine::Vector3 flyingResourcesTarget_;
    std::string analyticsKey_;
    RewardAdData adData_;
};

}  // namespace game
