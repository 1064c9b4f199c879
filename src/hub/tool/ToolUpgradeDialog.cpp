/*
 * Fills and drives the tool upgrade panel. Injection stores the services and wires the buttons and
 * the inventory event; opening the panel, and each resource change while it is active, lead to
 * Setup, which redraws from the current tool level and stock. Setup chooses between the top-level
 * notice and the price, then sets the upgrade button, the help buttons, the picture and the price
 * widgets. The upgrade and top-up clicks trust nothing from the last draw: they ask the building
 * or ResourceToOffer again before acting. Injection has to come before any of this, as the
 * services start out null.
 */
#include "hub/tool/ToolUpgradeDialog.h"

#include <memory>
#include <string>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/rewarded/IRewardedService.h"
#include "economy/trading/Trader.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Constants.h"
#include "hub/tool/ToolUpgradePrice.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

constexpr float kUnlockTraderTextLifetime = 1.5F;

// Returns a reference, so the fallback for an entry without a resource is a static string that
// outlives the call; a local one would dangle.
const std::string& KeyOf(const UpgradeResources& entry) {
    static const std::string none;
    const ResourceBaseConfig* resource = entry.resource.Get();
    return resource != nullptr ? resource->key : none;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Takes references to components, which are shown or hidden through the game object that carries
// them. For a reference to a GameObject itself the plain overload above wins, being a non-template
// exact match. Both overloads ignore an unset reference, so callers need no check of their own.
template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->gameObject()->SetActive(shown);
    }
}

}  // namespace

void ToolUpgradeDialog::Describe(engine::Schema<ToolUpgradeDialog>& s) {
    s.Field("weaponImage", &ToolUpgradeDialog::weaponImage);
    s.Field("levelText", &ToolUpgradeDialog::levelText);
    s.Field("resourceWidgetPool", &ToolUpgradeDialog::resourceWidgetPool);
    s.Field("upgradeButton", &ToolUpgradeDialog::upgradeButton);
    s.Field("upgradeRect", &ToolUpgradeDialog::upgradeRect);
    s.Field("contentComingSoon", &ToolUpgradeDialog::contentComingSoon);
    s.Field("upgradePanelHolder", &ToolUpgradeDialog::upgradePanelHolder);
    s.Field("getMoreMissingResourcesButton", &ToolUpgradeDialog::getMoreMissingResourcesButton);
    s.Field("tradeButton", &ToolUpgradeDialog::tradeButton);
    s.Field("tutorialClickTransform", &ToolUpgradeDialog::tutorialClickTransform);
}

// The base class is injected first, so its own services are in place before ConstructToolUpgrade
// runs.
void ToolUpgradeDialog::InjectFrom(engine::IInstantiator& instantiator) {
    FloatingDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ToolUpgradeDialog::ConstructToolUpgrade);
}

void ToolUpgradeDialog::ConstructToolUpgrade(ICinematicsService& cinematicsService,
                                             IConfigsService& configsService, IInventory& inventory,
                                             IHarvestToolUpgrade& harvestToolUpgrade,
                                             IRewardedService& rewardedService,
                                             ILocalizationService& localizationService,
                                             ISceneService& sceneService,
                                             IPaidSkipDialogs& paidSkipDialogs) {
    cinematicsService_ = &cinematicsService;
    configsService_ = &configsService;
    inventory_ = &inventory;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    rewardedService_ = &rewardedService;
    localizationService_ = &localizationService;
    sceneService_ = &sceneService;
    paidSkipDialogs_ = &paidSkipDialogs;
    // Dropping the old handlers first keeps a second injection from wiring each button twice,
    // which would make one click act twice.
    subscriptions_.Clear();
    if (Button* button = upgradeButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { UpgradeClicked(); });
    }
    if (GetMoreResourcesButton* button = getMoreMissingResourcesButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { GetMoreClicked(); });
    }
    if (Button* button = tradeButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { TradeClicked(); });
    }
    // Resource changes are ignored while the panel is inactive. Nothing is lost by that, because
    // OpenOver runs Setup again and reads the stock afresh.
    subscriptions_.Add(inventory.OnAnyResourceChanged(), [this] {
        if (IsActive()) {
            Setup();
        }
    });
}

void ToolUpgradeDialog::OnInit() {
    FloatingDialog::OnInit();
    // Records the designed height before ShowPrice first resizes the rect. Later heights are all
    // worked out from this value; starting from the current height instead would make the panel
    // grow again on every refresh.
    if (engine::RectTransform* rect = upgradeRect.Get()) {
        upgradeRectMinYSize_ = rect->SizeDelta().y;
    }
}

// The handlers capture this, so they are dropped before the base class tears the dialog down.
void ToolUpgradeDialog::OnDestruct() {
    subscriptions_.Clear();
    FloatingDialog::OnDestruct();
}

void ToolUpgradeDialog::OpenOver() {
    FloatingDialog::OpenOver();
    Setup();
}

void ToolUpgradeDialog::CloseOver() {
    FloatingDialog::CloseOver();
    SetShown(getMoreMissingResourcesButton, false);
}

// Redraws the whole panel and may be called at any time, since each part is set from current data
// and not from what was shown before. Without an injected upgrade service it leaves the panel as
// it is.
void ToolUpgradeDialog::Setup() {
    if (harvestToolUpgrade_ == nullptr) {
        return;
    }
    const bool atTop = harvestToolUpgrade_->IsMaxLevel();
    SetShown(upgradePanelHolder, !atTop);
    SetShown(contentComingSoon, atTop);
    const WeaponUpgradeConfig* next = harvestToolUpgrade_->GetUpgradeToNextLevel();
    // The two panels above follow IsMaxLevel alone. A missing next-level record also ends here,
    // since there is no price to show or to help with, so both help buttons are hidden.
    if (atTop || next == nullptr) {
        SetShown(tradeButton, false);
        SetShown(getMoreMissingResourcesButton, false);
        return;
    }
    // The upgrade is carried out by the building this dialog floats over. The cast gives null for
    // a missing target or one of another kind, and the button then keeps its state.
    auto* building = dynamic_cast<BuildingBehaviour*>(Target());
    if (Button* button = upgradeButton.Get(); button != nullptr && building != nullptr) {
        button->SetInteractable(building->CanPerformAction());
    }
    SetupSkipButtons();
    // The panel shows the level being bought, not the one owned: a tool at level 3 is announced as
    // level 4.
    const int nextLevel = harvestToolUpgrade_->GetToolLevel() + 1;
    ShowSprite(weaponImage.Get(), next->weaponSprite);
    if (engine::Text* text = levelText.Get()) {
        text->SetText(
            localizationService_->GetLocalizedString("LEVEL_SHORT", {std::to_string(nextLevel)}));
    }
    ShowPrice(*next);
}

// Rebuilds the price row from pooled widgets, one per entry, then fits the panel to the number of
// entries. Without a pool neither the row nor the height is touched.
void ToolUpgradeDialog::ShowPrice(const WeaponUpgradeConfig& next) {
    GameObjectPool* pool = resourceWidgetPool.Get();
    if (pool == nullptr) {
        return;
    }
    // Widgets of the previous draw go back first; otherwise each refresh would add a second row
    // beside the old one.
    pool->DisableAll(true);
    const auto database = configsService_->Database();
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    for (const UpgradeResources& entry : next.upgradeResources) {
        auto* widget = pool->Take<ResourceInfoWidget>();
        // A pool that yields no widget ends the row early, but the height below still counts every
        // entry of the price.
        if (widget == nullptr) {
            break;
        }
        const auto resource = configsService_->GetResourceBaseConfig(KeyOf(entry));
        const Resource* held = inventory_->GetResource(KeyOf(entry));
        // Holding exactly the asked amount is enough: 50 held against a price of 50 is green, 49
        // is red. A resource with no inventory record counts as not covered.
        const bool covered = held != nullptr && held->Amount() >= entry.amount;
        const engine::Color32 colour = decoration != nullptr
                                           ? (covered ? decoration->green : decoration->red)
                                           : engine::Color32{};
        widget->Setup(resource != nullptr ? resource->sprite : SpriteAddress{}, entry.amount,
                      colour);
        widget->AsUniqueItem(tool_upgrade_price::IsTradeable(entry));
    }
    if (engine::RectTransform* rect = upgradeRect.Get()) {
        const float height =
            tool_upgrade_price::PanelHeight(upgradeRectMinYSize_, next.upgradeResources.size());
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
}

// Picks the entry the help buttons deal with, reading stock and price anew on each call. Empty
// when there is no next level or when the stock covers the price; a resource without an inventory
// record counts as 0 held.
std::optional<UpgradeResources> ToolUpgradeDialog::ResourceToOffer() const {
    const WeaponUpgradeConfig* next = harvestToolUpgrade_->GetUpgradeToNextLevel();
    if (next == nullptr) {
        return std::nullopt;
    }
    return tool_upgrade_price::ResourceToOffer(
        next->upgradeResources, [this](const std::string& key) {
            const Resource* held = inventory_->GetResource(key);
            return held != nullptr ? held->Amount() : 0;
        });
}

// Shows at most one of the two help buttons. A tradeable offer means that all missing entries are
// tradeable, because ResourceToOffer prefers one that is not; only then is the player sent to a
// trader instead of being offered a top-up.
void ToolUpgradeDialog::SetupSkipButtons() {
    SetShown(tradeButton, false);
    const std::optional<UpgradeResources> offered =
        harvestToolUpgrade_->IsMaxLevel() ? std::nullopt : ResourceToOffer();
    if (!offered) {
        SetShown(getMoreMissingResourcesButton, false);
        return;
    }
    if (tool_upgrade_price::IsTradeable(*offered)) {
        SetShown(tradeButton, true);
        SetShown(getMoreMissingResourcesButton, false);
        return;
    }
    GetMoreResourcesButton* button = getMoreMissingResourcesButton.Get();
    const ResourceBaseConfig* resource = offered->resource.Get();
    if (button == nullptr || resource == nullptr) {
        return;
    }
    // The amount on the button is not the shortfall: it is what the rewarded service grants for
    // the configured gem price of one ad.
    const int amount = rewardedService_->GetResourceAmountForSpecificGemCost(
        *resource, configsService_->RemoteGameConfig().resourcesBalance.watchAdGemPrice);
    button->gameObject()->SetActive(true);
    button->Setup(resource->sprite.empty() ? nullptr
                                           : std::make_shared<const engine::Sprite>(
                                                 engine::Sprite{resource->sprite, {}, 100.0F}),
                  amount);
}

// Works the offer out again at click time, so the request matches the stock of this moment, and
// does nothing if the price has been covered since the last draw.
void ToolUpgradeDialog::GetMoreClicked() {
    const std::optional<UpgradeResources> offered = ResourceToOffer();
    if (!offered || paidSkipDialogs_ == nullptr) {
        return;
    }
    const auto& ads = configsService_->RemoteGameConfig().advertismentBalance;
    PaidGetResourceRequest request;
    request.missingResourceKey = KeyOf(*offered);
    // This is the full price of the entry, not the missing part: with 20 held of 50 it passes 50.
    request.totalAmountNeeded = offered->amount;
    request.watchAdAnalyticsKey = AD_KEY;
    request.getForGemsAnalyticKey = GEM_KEY;
    request.source = "tool_upgrade";
    // Names the placement by the level being bought and the resource, so each pair has an
    // identifier of its own. A level 3 tool short of a resource keyed wood gives bt_4_wood.
    request.adData.identifier = tool_upgrade_price::RewardAdIdentifier(
        harvestToolUpgrade_->GetToolLevel() + 1, request.missingResourceKey);
    request.adData.adLimit = ads.toolUpgradeGetRewardAdLimit;
    request.adData.resetIntervals = ads.toolUpgradeGetRewardResetIntervals;
    paidSkipDialogs_->OpenPaidGetResource(std::move(request));
}

// Leads the player to a trader in the world. If several fit, the first one found is taken; if
// there are traders but none of type Trader, the click does nothing. The hint about unlocking
// appears only when no trader is found at all and the current scene is the tutorial zone.
void ToolUpgradeDialog::TradeClicked() {
    const std::vector<Trader*> traders = gameObject()->GetWorld().FindObjectsOfType<Trader>(false);
    if (!traders.empty()) {
        Trader* trader = nullptr;
        for (Trader* candidate : traders) {
            if (candidate->TradeType() == TradeType::Trader) {
                trader = candidate;
                break;
            }
        }
        if (trader == nullptr) {
            return;
        }
        // The pan waits for its config, so it is started without being awaited and the click
        // handler returns at once.
        PanTo(engine::Ref<Trader>(trader)).Forget();
        return;
    }
    if (sceneService_->GetCurrentSceneName() == Constants::TUTORIAL_ZONE_SCENE_NAME) {
        IUIManager* ui = GetUIManager();
        auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
        if (info != nullptr && tradeButton) {
            info->ShowLocalized(tradeButton->transform()->Position(), "UNLOCK_TRADER_FIRST",
                                kUnlockTraderTextLifetime);
        }
    }
}

// The trader travels as a Ref and is resolved only after the wait, because it may be destroyed
// while the config loads; a raw pointer could not reveal that. A missing trader or config means no
// pan.
engine::Task<void> ToolUpgradeDialog::PanTo(engine::Ref<Trader> trader) {
    const auto config = co_await configsService_->GetDefaultCameraFollowTargetConfig();
    if (Trader* found = trader.Get(); found != nullptr && config != nullptr) {
        cinematicsService_->PlayCameraPan(ICameraBehaviour::Instance(), *found->transform(),
                                          *config);
    }
}

void ToolUpgradeDialog::UpgradeClicked() {
    auto* building = dynamic_cast<BuildingBehaviour*>(Target());
    // Asks the building again because the button's state dates from the last Setup, and that runs
    // on opening and on resource changes, not on every change of the building.
    if (building != nullptr && building->CanPerformAction()) {
        building->StartAction();
    }
}

}  // namespace game
