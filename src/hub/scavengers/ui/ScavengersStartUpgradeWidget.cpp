/*
 * Shows what an upgrade costs and picks the one action the player can take for it. Setup stores
 * the costs, fills the holder with pooled cells one await at a time, and then lets Refresh choose
 * between starting, going to an expedition and getting a resource. Refresh runs again on each
 * inventory change and leaves behind the expedition or resource that the click handlers read
 * later. A shared counter, raised by each Setup and on destruction, tells a suspended Setup that
 * its cells are no longer wanted.
 */
#include "hub/scavengers/ui/ScavengersStartUpgradeWidget.h"

#include <string>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/ScavengersConfig.h"
#include "config/records/SourceType.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/ui/ItemRequirementWidget.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

namespace {

// Skips an unassigned button, so Refresh can switch parts without checking which ones the layout
// has. The overload below does the same for plain objects.
void ShowPart(const engine::Ref<Button>& button, bool shown) {
    if (button) {
        button->gameObject()->SetActive(shown);
    }
}

void ShowPart(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Yields an empty key when the cost has no resource. Refresh relies on that to skip the expedition
// lookup for such a cost.
std::string UpgradeCostKey(const ResourcePack& pack) {
    return pack.resource.Get() != nullptr ? pack.resource.Get()->key : std::string();
}

}  // namespace

void ScavengersStartUpgradeWidget::Describe(engine::Schema<ScavengersStartUpgradeWidget>& s) {
    s.Field("requirementsHolder", &ScavengersStartUpgradeWidget::requirementsHolder);
    s.Field("experienceAmountText", &ScavengersStartUpgradeWidget::experienceAmountText);
    s.Field("canvasGroup", &ScavengersStartUpgradeWidget::canvasGroup);
    s.Field("upgradeDurationText", &ScavengersStartUpgradeWidget::upgradeDurationText);
    s.Field("getMissingResourceButton", &ScavengersStartUpgradeWidget::getMissingResourceButton);
    s.Field("upgradeButton", &ScavengersStartUpgradeWidget::upgradeButton);
    s.Field("goToExpeditionButton", &ScavengersStartUpgradeWidget::goToExpeditionButton);
    s.Field("expeditionAvailableImage", &ScavengersStartUpgradeWidget::expeditionAvailableImage);
    s.Field("expeditionUnavailableImage",
            &ScavengersStartUpgradeWidget::expeditionUnavailableImage);
    s.Field("lockedVisuals", &ScavengersStartUpgradeWidget::lockedVisuals);
}

void ScavengersStartUpgradeWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersStartUpgradeWidget::Construct);
}

void ScavengersStartUpgradeWidget::Construct(IUiPool& uiPool, IScavengersFacade& scavengers,
                                             IZonesFacade& zones, ISceneService& scenes,
                                             IInventory& inventory,
                                             ILocalizationService& localization,
                                             IConfigsService& configs,
                                             IPaidSkipDialogs& paidDialogs) {
    uiPool_ = &uiPool;
    scavengers_ = &scavengers;
    zones_ = &zones;
    inventory_ = &inventory;
    localization_ = &localization;
    configs_ = &configs;
    paidDialogs_ = &paidDialogs;
    // Dropping the old subscriptions first keeps a second Construct from making one click start
    // the upgrade twice.
    subscriptions_.Clear();
    if (upgradeButton) {
        subscriptions_.Add(upgradeButton->OnClick, [this] { StartUpgrade(); });
    }
    if (goToExpeditionButton) {
        subscriptions_.Add(goToExpeditionButton->OnClick, [this] { GoToExpedition(); });
    }
    if (getMissingResourceButton) {
        subscriptions_.Add(getMissingResourceButton->OnClick, [this] { GetMissingResource(); });
    }
    subscriptions_.Add(inventory.OnAnyResourceChanged(), [this] { Refresh(); });
    // From the start of a scene change, clicks and inventory changes no longer reach this widget.
    // Construct has to run again to restore them.
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

engine::Task<void> ScavengersStartUpgradeWidget::Setup(const ScavengerUpgrade& upgrade,
                                                       int levelIndex, int upgradeIndex) {
    levelIndex_ = levelIndex;
    upgradeIndex_ = upgradeIndex;
    requirements_ = upgrade.requirements;
    // Keeps Refresh idle while the cells are being fetched: an inventory change can arrive between
    // two awaits, when the costs are already the new ones but the face is only half built.
    isSet_ = false;
    // Must come before the counter is read below, because it raises the counter itself. Read
    // earlier, the value would make this very run look stale.
    ReturnCells();
    // The local copy of the pointer keeps the counter alive if the widget is destroyed during an
    // await. The costs and the pool pointer are copied for the same reason: the loop can then
    // fetch a cell, check the counter and hand the cell back without reading a member.
    const std::shared_ptr<int> generation = generation_;
    const int expected = *generation;
    const std::vector<ResourcePack> packs = requirements_;
    IUiPool* pool = uiPool_;
    for (const ResourcePack& pack : packs) {
        ItemRequirementWidget* cell = co_await pool->TakeItemRequirementWidget();
        // A cost without a cell is only missing from the display. Refresh still counts it, since
        // it reads the stored requirements and not the cells.
        if (cell == nullptr) {
            continue;
        }
        // Another Setup or the destruction of the widget has raised the counter during the await.
        // For example, this run noted 1 and a second Setup made it 2: the cell just taken goes
        // back to the pool and the run ends, leaving the holder to the newer one.
        if (*generation != expected) {
            pool->Put(cell);
            co_return;
        }
        if (requirementsHolder) {
            cell->transform()->SetParent(requirementsHolder.Get(), false);
        }
        cell->transform()->SetLocalScale(engine::Vector3::one);
        requirementWidgets_.emplace_back(cell);
        cell->Setup(pack);
    }
    // Has to precede the Refresh call below, which would otherwise return at once and leave the
    // buttons as they were.
    isSet_ = true;
    if (experienceAmountText) {
        experienceAmountText->SetText(Extensions::ToPrettyNumber(upgrade.experienceReward));
    }
    if (upgradeDurationText) {
        upgradeDurationText->SetText(
            Helper::Time().SecondsToFormattedTime(upgrade.duration, *localization_, false, true));
    }
    Refresh();
    co_return;
}

void ScavengersStartUpgradeWidget::Refresh() {
    if (!isSet_ || scavengers_ == nullptr) {
        return;
    }
    // The lock decides only the overlay visuals and whether the group receives raycasts. The
    // button choice below still runs, so a locked row shows its action but does not let it be
    // pressed through this group.
    const bool locked = scavengers_->Upgrades().IsLevelUpgradeLocked(levelIndex_, upgradeIndex_);
    for (const engine::Ref<engine::GameObject>& visual : lockedVisuals) {
        ShowPart(visual, locked);
    }
    if (canvasGroup) {
        canvasGroup->SetBlocksRaycasts(!locked);
    }
    // Everything is hidden first, and each way out below shows a single button, so two actions
    // never stay visible together after a change in the inventory.
    ShowPart(goToExpeditionButton, false);
    ShowPart(getMissingResourceButton, false);
    ShowPart(upgradeButton, false);
    missingResource_.reset();
    // A task without costs can always start.
    if (requirements_.empty()) {
        missingItemExpedition_.reset();
        ShowPart(upgradeButton, true);
        return;
    }
    // Starts at the last cost and moves to the first one that is not covered. With costs of 5 wood
    // and 10 iron and a stock of 5 and 3, the loop stops at iron with met false. If all are
    // covered it stays on the last cost, and the expedition found for it is ignored. The empty
    // list has to be handled above, as back() needs an element.
    const ResourcePack* deciding = &requirements_.back();
    bool met = true;
    for (const ResourcePack& pack : requirements_) {
        if (!inventory_->HaveEnoughResourceAmount(UpgradeCostKey(pack), pack.amount)) {
            deciding = &pack;
            met = false;
            break;
        }
    }
    const std::string key = UpgradeCostKey(*deciding);
    const auto expedition = key.empty() ? std::nullopt : zones_->GetExpeditionWithItem(key);
    // An expedition takes precedence over buying: the resource button appears only when no
    // expedition is found for the missing item.
    if (expedition && !met) {
        ShowPart(goToExpeditionButton, true);
        // Availability picks the image alone. The button is shown for an unavailable expedition
        // too.
        const bool available = deciding->resource.Get() != nullptr &&
                               zones_->IsExpeditionWithItemIsAvailable(*deciding->resource.Get());
        ShowPart(expeditionAvailableImage, available);
        ShowPart(expeditionUnavailableImage, !available);
        missingItemExpedition_ = expedition;
        return;
    }
    missingItemExpedition_.reset();
    if (!met) {
        ShowPart(getMissingResourceButton, true);
        // Keeps a copy, because the click that reads it comes after this call has ended.
        missingResource_ = *deciding;
        return;
    }
    ShowPart(upgradeButton, true);
}

// Checks no costs itself and depends on Refresh showing the button only when they are covered. The
// service is called before the event, so listeners run after the start request.
void ScavengersStartUpgradeWidget::StartUpgrade() {
    scavengers_->Upgrades().StartUpgrade(levelIndex_, upgradeIndex_);
    OnUpgradeStarted.Raise();
}

void ScavengersStartUpgradeWidget::GoToExpedition() {
    if (!missingItemExpedition_) {
        engine::log::Error(
            "missingItemExpedition is null, but goToExpeditionButton is visible and was clicked");
        return;
    }
    IUIManager* ui = GetUIManager();
    if (ui == nullptr) {
        return;
    }
    // The map is opened before the levels dialog, which is then pointed at the zone and level
    // stored by Refresh. Its task is not awaited.
    ui->OpenDialog<ExpeditionMapDialog>();
    if (auto* levels = ui->GetDialog<ExpeditionZoneLevelsDialog>()) {
        levels->Open(missingItemExpedition_->zoneName, missingItemExpedition_->levelIndex, true)
            .Forget();
    }
}

// Sorts the missing resource into three outcomes. A tradeable one gets the trader hint, even if it
// is also a plain resource; a plain one opens the paid dialog; anything else, or no resource at
// all, gets the not-ready hint.
void ScavengersStartUpgradeWidget::GetMissingResource() {
    const ResourceBaseConfig* resource =
        missingResource_ ? missingResource_->resource.Get() : nullptr;
    // Only a plain resource has a paid way to get more.
    if (resource == nullptr || (!HasSource(resource->sourceType, SourceType::Tradeable) &&
                                dynamic_cast<const ResourceConfig*>(resource) == nullptr)) {
        ShowInfo(getMissingResourceButton, "REWARD_NOT_READY");
        return;
    }
    if (HasSource(resource->sourceType, SourceType::Tradeable)) {
        ShowInfo(getMissingResourceButton, "GET_FROM_TRADER");
        return;
    }
    const auto& ads = configs_->RemoteGameConfig().advertismentBalance;
    PaidGetResourceRequest request;
    request.missingResourceKey = resource->key;
    // This is the full cost and not the shortfall: with 10 needed and 3 held, the request carries
    // 10.
    request.totalAmountNeeded = missingResource_->amount;
    request.watchAdAnalyticsKey = "AD_REWARDED_SCAVENGERS_GET_MISSING_RESOURCE";
    request.getForGemsAnalyticKey = "GET_SCAVENGERS_MISSING_RESOURCE_HARD_OUTCOME";
    request.source = "scavengers:get_more_resource";
    // Builds a separate ad key for each level, upgrade and resource. Level 2, upgrade 1 gives
    // "sc_2_1_" followed by the resource key.
    request.adData = {"sc_" + std::to_string(levelIndex_) + "_" + std::to_string(upgradeIndex_) +
                          "_" + resource->key,
                      ads.garageGetRewardAdLimit, ads.garageGetRewardResetIntervals};
    paidDialogs_->OpenPaidGetResource(std::move(request));
}

// Raises the counter before anything else, so a Setup still waiting for a cell discards it. Cells
// that no longer exist are skipped, and the list is emptied so that none is returned twice.
void ScavengersStartUpgradeWidget::ReturnCells() {
    ++*generation_;
    for (const engine::Ref<ItemRequirementWidget>& cell : requirementWidgets_) {
        if (cell) {
            uiPool_->Put(cell.Get());
        }
    }
    requirementWidgets_.clear();
}

// Makes a Setup that is still waiting see a changed counter when its next cell arrives, so it
// returns that cell and does not touch the destroyed widget.
void ScavengersStartUpgradeWidget::OnDestroy() {
    ++*generation_;
    Widget::OnDestroy();
}

// Places the message at the button, or at the widget itself if the button is unassigned. Without a
// UI manager or the dialog, nothing is shown.
void ScavengersStartUpgradeWidget::ShowInfo(const engine::Ref<Button>& at, const std::string& key) {
    IUIManager* ui = GetUIManager();
    auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    if (info != nullptr) {
        info->ShowLocalized(at ? at->transform()->Position() : transform()->Position(), key,
                            INFO_LIFETIME);
    }
}

}  // namespace game
