/*
 * Shows the gas price and the chosen focus resource, and turns a press of the start button into a
 * paid scavenge. Construct connects the buttons and the focus picker, and Refresh brings the price
 * and the focus display up to date. StartScavenge passes through state, gas and spending checks in
 * that order, and only then starts the loot run and raises OnScavengeStart. The focus is not
 * stored here; it is read from focusResourceWidget whenever it is needed.
 */
#include "hub/scavengers/ui/StartScavengeWidget.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/ui/FocusResourceWidget.h"
#include "hub/scavengers/ui/ScavengersCells.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"

namespace game {

void StartScavengeWidget::Describe(engine::Schema<StartScavengeWidget>& s) {
    s.Field("holder", &StartScavengeWidget::holder);
    s.Field("gasRequirementText", &StartScavengeWidget::gasRequirementText);
    s.Field("startScavengeButton", &StartScavengeWidget::startScavengeButton);
    s.Field("focusResourceWidget", &StartScavengeWidget::focusResourceWidget);
    s.Field("selectFocusResourceButton", &StartScavengeWidget::selectFocusResourceButton);
    s.Field("focusResourceIcon", &StartScavengeWidget::focusResourceIcon);
    s.Field("focusResourceNotSelectedObject", &StartScavengeWidget::focusResourceNotSelectedObject);
}

void StartScavengeWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &StartScavengeWidget::Construct);
}

void StartScavengeWidget::Construct(ISceneService& scenes, IScavengersFacade& scavengers,
                                    IInventory& inventory, IConfigsService& configs,
                                    IPaidSkipDialogs& paidDialogs) {
    scavengers_ = &scavengers;
    inventory_ = &inventory;
    configs_ = &configs;
    paidDialogs_ = &paidDialogs;
    // Clearing first matters if Construct runs again: a doubled click handler would call
    // StartScavenge twice for one press.
    subscriptions_.Clear();
    if (startScavengeButton) {
        subscriptions_.Add(startScavengeButton->OnClick, [this] { StartScavenge(); });
    }
    if (focusResourceWidget) {
        subscriptions_.Add(
            focusResourceWidget->OnFocusedResourceSelect,
            [this](const ResourceBaseConfig* config) { HandleFocusedResourceSelect(config); });
        // Nested in the check for focusResourceWidget because the click handler dereferences that
        // widget without testing it.
        if (selectFocusResourceButton) {
            subscriptions_.Add(selectFocusResourceButton->OnClick,
                               [this] { focusResourceWidget->Open(); });
        }
    }
    // After a scene change starts, neither button nor the picker reaches this widget any more.
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

// Does nothing until Construct has supplied the services.
void StartScavengeWidget::Refresh() {
    if (scavengers_ == nullptr) {
        return;
    }
    if (gasRequirementText) {
        gasRequirementText->SetText(
            Extensions::ToPrettyNumber(scavengers_->Calculator().CalculateGasRequirement()));
    }
    // Uses the same path as a selection event, so the icon and the placeholder follow one rule. A
    // missing picker counts as no focus.
    HandleFocusedResourceSelect(focusResourceWidget ? focusResourceWidget->FocusedResource()
                                                    : nullptr);
}

void StartScavengeWidget::StartScavenge() {
    // A start while a run is on or waits to be claimed would spend gas for nothing.
    if (scavengers_->State().GetScavengeState() != ScavengeState::NotStarted) {
        engine::log::Warning("[StartScavengeWidget] a scavenge is already on; nothing is spent");
        return;
    }
    // The price is calculated anew at the press and kept in one variable, so the amount checked,
    // offered and spent is the same even if the label shows an older figure.
    const int required = scavengers_->Calculator().CalculateGasRequirement();
    Resource* gas = inventory_->GetResource(std::string(GAS));
    // Having exactly the required amount is enough. With 30 required and 20 owned, the dialog
    // opens and is given the full 30 as totalAmountNeeded, not the missing 10. A missing gas
    // resource is handled like too little gas.
    if (gas == nullptr || gas->Amount() < required) {
        const auto& ads = configs_->RemoteGameConfig().advertismentBalance;
        PaidGetResourceRequest request;
        request.missingResourceKey = std::string(GAS);
        request.totalAmountNeeded = required;
        request.watchAdAnalyticsKey = "AD_START_SCAVENGE_GET_MISSING_RESOURCE";
        request.getForGemsAnalyticKey = "get_scavenge_missing_resource_hard_outcome";
        request.source = "get_more_resource:scavenge_start";
        request.adData = {std::string(GAS_START_SCAVENGE_AD_IDENTIFIER), ads.getGasRewardAdLimit,
                          ads.getGasRewardResetIntervals};
        paidDialogs_->OpenPaidGetResource(std::move(request));
        return;
    }
    // The spend must succeed before the loot service is called; a refusal ends here, with no run
    // started and no event raised.
    if (!gas->TrySpend(required, "scavenge_start")) {
        return;
    }
    const ResourceBaseConfig* focus =
        focusResourceWidget ? focusResourceWidget->FocusedResource() : nullptr;
    // The run starts before the event is raised, so listeners are told after the loot service has
    // been called. Without a focus an empty key is passed.
    scavengers_->Loot().StartScavenge(focus != nullptr ? focus->key : std::string());
    OnScavengeStart.Raise();
}

// Shows either the icon or the "not selected" object, never both. The sprite is replaced only when
// there is a config; otherwise the icon keeps its old sprite and is hidden.
void StartScavengeWidget::HandleFocusedResourceSelect(const ResourceBaseConfig* config) {
    if (focusResourceIcon) {
        if (config != nullptr) {
            focusResourceIcon->SetSprite(ScavengersCells::SpriteOf(config->sprite));
        }
        focusResourceIcon->gameObject()->SetActive(config != nullptr);
    }
    if (focusResourceNotSelectedObject) {
        focusResourceNotSelectedObject->SetActive(config == nullptr);
    }
}

}  // namespace game
