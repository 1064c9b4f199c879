/*
 * Shows how much of one resource is held against what an action needs, and offers the rest for
 * gems or a limited ad. ConstructGetResource stores the services and listens to both widgets; it
 * must run before Setup, which looks the resource up in the inventory. Setup stores the request,
 * fills the bar and prepares the widgets. When a widget reports that its flight is over, the bar
 * and the gems price are worked out again from the inventory and the opener's callback runs. The
 * held amount is read afresh each time and not cached.
 */
#include "shop/paid/PaidGetResourceDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "config/IConfigsService.h"
#include "config/balance/ResourcesBalance.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/Resource.h"
#include "shop/paid/GetResourcesForGemsWidget.h"
#include "shop/paid/GetResourcesForWatchAdLimitedWidget.h"
#include "shop/paid/PaidWidgetLooks.h"
#include "ui/controls/ProgressBar.h"

namespace game {
namespace {

// A whole-gem price: a fraction never sells for nothing while anything is missing.
int WholeGems(double cost) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // here. Zero means "no price" to SetupGetWithGemsButtons.
    if (!(cost > 0.0) || !std::isfinite(cost)) {
        return 0;
    }
    // Rounds up: 0.03 becomes 1 and 12.2 becomes 13.
    const double rounded = std::max(1.0, std::ceil(cost));
    // The limit is checked before the cast, because converting a double outside the range of int
    // is undefined behaviour.
    return rounded < static_cast<double>(std::numeric_limits<int>::max())
               ? static_cast<int>(rounded)
               : std::numeric_limits<int>::max();
}

}  // namespace

void PaidGetResourceDialog::Describe(engine::Schema<PaidGetResourceDialog>& s) {
    // closeButton, progressBar and secondaryCloseButton are inherited, so their member pointers
    // have a base class type; the cast turns them into pointers to members of this class, which
    // this schema describes.
    s.Field("closeButton", static_cast<engine::Ref<Button> PaidGetResourceDialog::*>(
                               &PaidGetResourceDialog::closeButton));
    s.Field("progressBar", static_cast<engine::Ref<ProgressBar> PaidGetResourceDialog::*>(
                               &PaidGetResourceDialog::progressBar));
    s.Field("secondaryCloseButton", static_cast<engine::Ref<Button> PaidGetResourceDialog::*>(
                                        &PaidGetResourceDialog::secondaryCloseButton));
    s.Field("progressBarText", &PaidGetResourceDialog::progressBarText);
    s.Field("getResourcesForWatchAdLimitedLimitedWidget",
            &PaidGetResourceDialog::getResourcesForWatchAdLimitedLimitedWidget);
    s.Field("progressBarResourceIcon", &PaidGetResourceDialog::progressBarResourceIcon);
    s.Field("getForGemsWidget", &PaidGetResourceDialog::getForGemsWidget);
}

void PaidGetResourceDialog::InjectFrom(engine::IInstantiator& instantiator) {
    PaidDialogBase::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PaidGetResourceDialog::ConstructGetResource);
}

// Either widget may be absent from the template; that way of paying is then left out and the rest
// still works.
void PaidGetResourceDialog::ConstructGetResource(IConfigsService& configsService,
                                                 IInventory& inventory,
                                                 ISceneService& sceneService) {
    configsService_ = &configsService;
    inventory_ = &inventory;
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    if (GetResourcesForGemsWidget* gems = getForGemsWidget.Get()) {
        gems->AttachTo(*this);
        gemsArrived_ = engine::ScopedSubscription(gems->OnResourcesFlightOver,
                                                  [this] { HandleOnResourcesFlightOver(); });
    }
    if (GetResourcesForWatchAdLimitedWidget* ad =
            getResourcesForWatchAdLimitedLimitedWidget.Get()) {
        ad->AttachTo(*this);
        adArrived_ = engine::ScopedSubscription(ad->OnResourcesFlightOver,
                                                [this] { HandleOnResourcesFlightOver(); });
    }
}

// Ends the link to both widgets as soon as a scene change starts, so a flight that lands during
// the change no longer touches the bar or calls onResourceGet_.
void PaidGetResourceDialog::Unsubscribe() {
    sceneChange_.Reset();
    gemsArrived_.Reset();
    adArrived_.Reset();
}

bool PaidGetResourceDialog::Setup(PaidGetResourceRequest request) {
    // Checked before any member is written, so a refused request leaves the state of the previous
    // one as it was.
    Resource* resource =
        inventory_ != nullptr ? inventory_->GetResource(request.missingResourceKey) : nullptr;
    if (resource == nullptr || resource->GetResourceConfig() == nullptr) {
        engine::log::Error("[PaidGetResourceDialog] No configuration for the resource \"" +
                           request.missingResourceKey + "\"; nothing is offered");
        return false;
    }
    adData_ = std::move(request.adData);
    // Has to be set before the bar is refreshed: Held reads the key from it and returns 0 without
    // it.
    missingResourceConfig_ = resource->GetResourceConfig();
    totalAmountNeeded_ = request.totalAmountNeeded;
    source_ = std::move(request.source);
    getForGemsAnalyticKey_ = std::move(request.getForGemsAnalyticKey);
    onResourceGet_ = std::move(request.onResourceGet);

    paid_looks::ShowIcon(progressBarResourceIcon, missingResourceConfig_.get());
    ColorBar(false);
    if (ProgressBar* bar = progressBar.Get()) {
        // With 30 held of 120 needed the bar stands at 0.25. A need of zero or less counts as
        // full, which also avoids dividing by zero.
        bar->DirectValue(totalAmountNeeded_ > 0
                             ? static_cast<float>(Held()) / static_cast<float>(totalAmountNeeded_)
                             : 1.0F);
    }
    RefreshProgressBar();
    if (GetResourcesForWatchAdLimitedWidget* ad =
            getResourcesForWatchAdLimitedLimitedWidget.Get()) {
        // Takes adData_ because request.adData has been moved from by now; watchAdAnalyticsKey is
        // still intact in the request.
        ad->Setup(missingResourceConfig_, IconPosition(), request.watchAdAnalyticsKey, adData_);
    }
    SetupGetWithGemsButtons();
    return true;
}

int PaidGetResourceDialog::Held() const {
    if (inventory_ == nullptr || missingResourceConfig_ == nullptr) {
        return 0;
    }
    Resource* resource = inventory_->GetResource(missingResourceConfig_->key);
    return resource != nullptr ? resource->Amount() : 0;
}

bool PaidGetResourceDialog::IsCompleted() const {
    return Held() >= totalAmountNeeded_;
}

// Asks for both: the bar has filled and the inventory really holds the amount. Without a bar, the
// amount alone decides.
bool PaidGetResourceDialog::IsProgressBarCompleted() const {
    const ProgressBar* bar = progressBar.Get();
    return (bar == nullptr || bar->IsFilled()) && IsCompleted();
}

// Never negative: holding 130 of 120 gives 0, not -10.
int PaidGetResourceDialog::MissingAmount() const {
    return std::max(0, totalAmountNeeded_ - Held());
}

// The place handed to both widgets for their flights; falls back to the dialog's own position when
// the template has no icon.
engine::Vector3 PaidGetResourceDialog::IconPosition() const {
    const engine::Image* icon = progressBarResourceIcon.Get();
    return icon != nullptr ? icon->transform()->Position() : transform()->Position();
}

void PaidGetResourceDialog::RefreshProgressBar() {
    RefreshCompletion();
    const int held = Held();
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(totalAmountNeeded_ > 0
                          ? static_cast<float>(held) / static_cast<float>(totalAmountNeeded_)
                          : 1.0F);
    }
    if (engine::Text* text = progressBarText.Get()) {
        // Shows the real amounts, so a surplus reads like "130/120".
        text->SetText(std::to_string(held) + "/" + std::to_string(totalAmountNeeded_));
    }
}

void PaidGetResourceDialog::SetupGetWithGemsButtons() {
    GetResourcesForGemsWidget* gems = getForGemsWidget.Get();
    if (gems == nullptr || missingResourceConfig_ == nullptr || configsService_ == nullptr) {
        return;
    }
    const int missing = MissingAmount();
    // The default is a flat cost for the whole rest; it stays in use only when the price list has
    // no entry for this resource.
    double cost =
        configsService_->RemoteGameConfig().resourcesBalance.getResourceForGemsDefaultCost;
    const std::vector<ResourcePrice>& prices = configsService_->GetResourcePrices();
    const auto entry = std::find_if(prices.begin(), prices.end(), [&](const ResourcePrice& price) {
        return price.resourceKey == missingResourceConfig_->key;
    });
    if (entry != prices.end()) {
        // A listed price is per unit: 0.25 for 7 missing units gives 1.75, which WholeGems sells
        // for 2.
        cost = static_cast<double>(entry->price) * missing;
    }
    if (missing == 0 || WholeGems(cost) == 0) {
        return;  // nothing missing: the button keeps its last price
    }
    gems->Setup(missingResourceConfig_, IconPosition(), getForGemsAnalyticKey_, source_,
                WholeGems(cost));
}

// Runs after each flight from either widget, even if the need is not yet met, so onResourceGet_
// can run several times for one request. The bar and price are updated first, so the callback
// finds the dialog current.
void PaidGetResourceDialog::HandleOnResourcesFlightOver() {
    RefreshProgressBar();
    SetupGetWithGemsButtons();
    if (onResourceGet_) {
        onResourceGet_();
    }
}

// Both buttons work only while something is lacking; holding exactly the needed amount already
// turns them off. Before a successful Setup there is no resource to judge by, so nothing is
// changed.
void PaidGetResourceDialog::Refresh() {
    if (missingResourceConfig_ == nullptr) {
        return;
    }
    const bool lacking = Held() < totalAmountNeeded_;
    if (GetResourcesForGemsWidget* gems = getForGemsWidget.Get()) {
        gems->SetButtonInteractability(lacking);
    }
    if (GetResourcesForWatchAdLimitedWidget* ad =
            getResourcesForWatchAdLimitedLimitedWidget.Get()) {
        ad->SetButtonInteractability(lacking);
    }
}

}  // namespace game
