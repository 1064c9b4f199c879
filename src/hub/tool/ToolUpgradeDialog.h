/*
 * Declares a dialog whose widget references are bound through Describe and whose services arrive
 * by injection. What is on screen is rebuilt by Setup from those services, so apart from the
 * designed panel height and the event subscriptions the class keeps no state of its own between
 * redraws.
 */
#pragma once

#include <optional>

#include "config/records/WeaponConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/dialogs/FloatingDialog.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class GameObjectPool;
class GetMoreResourcesButton;
class ICinematicsService;
class IConfigsService;
class IHarvestToolUpgrade;
class IInventory;
class ILocalizationService;
class IPaidSkipDialogs;
class IRewardedService;
class ISceneService;
class Trader;

// The camp's floating panel of the next tool level: its price against the player's stock,
// the upgrade button, and help for a missing resource (a paid top-up, or the way to a trader
// when only tradeable ones are missing). It refreshes on every resource change.
class ToolUpgradeDialog : public FloatingDialog {
public:
    // Analytics keys that GetMoreClicked puts into the top-up request, one for the ad and one for
    // the gem purchase.
    static constexpr const char* AD_KEY = "AD_REWARDED_RESOURCE_CRAFT_TABLE";
    static constexpr const char* GEM_KEY = "get_tool_upgrade_missing_resource_hard_outcome";

    engine::Ref<engine::Image> weaponImage;
    engine::Ref<engine::Text> levelText;
    // Source of the price widgets; ShowPrice returns them all before taking new ones.
    engine::Ref<GameObjectPool> resourceWidgetPool;
    engine::Ref<Button> upgradeButton;
    // Its height follows the number of price entries; its width is left alone.
    engine::Ref<engine::RectTransform> upgradeRect;
    // Shown at the top level, when upgradePanelHolder is hidden, and the other way round below it.
    engine::Ref<engine::GameObject> contentComingSoon;
    engine::Ref<engine::GameObject> upgradePanelHolder;
    // Setup never shows this button and tradeButton together.
    engine::Ref<GetMoreResourcesButton> getMoreMissingResourcesButton;
    engine::Ref<Button> tradeButton;
    // Where the first play's finger points.
    engine::Ref<engine::RectTransform> tutorialClickTransform;

    static void Describe(engine::Schema<ToolUpgradeDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructToolUpgrade(ICinematicsService& cinematicsService,
                              IConfigsService& configsService, IInventory& inventory,
                              IHarvestToolUpgrade& harvestToolUpgrade,
                              IRewardedService& rewardedService,
                              ILocalizationService& localizationService,
                              ISceneService& sceneService, IPaidSkipDialogs& paidSkipDialogs);

    void Setup();
    void UpgradeClicked();
    void GetMoreClicked();
    void TradeClicked();

protected:
    void OnInit() override;
    void OnDestruct() override;
    void OpenOver() override;
    void CloseOver() override;

private:
    // Empty when there is no next level or nothing is missing.
    std::optional<UpgradeResources> ResourceToOffer() const;
    void SetupSkipButtons();
    void ShowPrice(const WeaponUpgradeConfig& next);
    // Takes a Ref because the trader may vanish during the wait.
    engine::Task<void> PanTo(engine::Ref<Trader> trader);

    // The services are borrowed, not owned, and must outlive their use here. They stay null until
    // ConstructToolUpgrade.
    ICinematicsService* cinematicsService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IRewardedService* rewardedService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    IPaidSkipDialogs* paidSkipDialogs_ = nullptr;
    // Designed height read once in OnInit; the smallest height the panel takes.
    float upgradeRectMinYSize_ = 0.0F;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
