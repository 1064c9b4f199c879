/*
 * Adds a button to the produce dialog that opens the paid dialog for getting more of the product.
 * Construct wires the button, Setup decides whether it shows and what it displays, and OnGetMore
 * builds the request from the current Produce and the remote configuration. The product is taken
 * from the front of toProduce.
 */
#include "economy/producers/GasProduceDialog.h"

#include <memory>

#include "config/remote/RemoteGameConfig.h"
#include "economy/producers/Produce.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/controls/ProgressBar.h"

namespace game {

void GasProduceDialog::Describe(engine::Schema<GasProduceDialog>& s) {
    DescribeProduceDialog(s);
    s.Field("getMorePopupButton", &GasProduceDialog::getMorePopupButton);
}

void GasProduceDialog::InjectFrom(engine::IInstantiator& instantiator) {
    ProduceDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GasProduceDialog::Construct);
}

void GasProduceDialog::Construct(ISceneService& sceneService, IPaidSkipDialogs& paidSkipDialogs) {
    paidSkipDialogs_ = &paidSkipDialogs;
    // Drops earlier subscriptions first, so a repeated injection does not make one click open the
    // dialog twice.
    subscriptions_.Clear();
    if (GetMoreResourcesButton* button = getMorePopupButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { OnGetMore(); });
    }
    // Once a scene change starts, clicks no longer reach OnGetMore.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void GasProduceDialog::Setup(Produce& produce, const std::string& analyticsKey) {
    ProduceDialog::Setup(produce, analyticsKey);
    GetMoreResourcesButton* button = getMorePopupButton.Get();
    if (button == nullptr) {
        return;
    }
    // At the limit there is nothing more to get, so the button is hidden and its contents are left
    // alone.
    const bool belowLimit = !produce.IsLimitReached();
    button->gameObject()->SetActive(belowLimit);
    const ResourceConfig* gas =
        produce.toProduce.empty() ? nullptr : produce.toProduce.front().Get();
    if (belowLimit && gas != nullptr) {
        // A product without a sprite name passes a null image rather than a sprite with an empty
        // name.
        button->Setup(gas->sprite.empty() ? nullptr
                                          : std::make_shared<const engine::Sprite>(
                                                engine::Sprite{gas->sprite, {}, 100.0F}),
                      rewardAmount);
    }
}

// Reports what the inventory holds of the first product, so units gained elsewhere count too;
// without a Produce or a product it is 0.
int GasProduceDialog::GetProducedCount() {
    Produce* produce = ProduceReference();
    const ResourceConfig* gas = produce == nullptr || produce->toProduce.empty()
                                    ? nullptr
                                    : produce->toProduce.front().Get();
    return gas != nullptr ? produce->GetInventoryAmount(*gas) : 0;
}

void GasProduceDialog::OnGetMore() {
    Produce* produce = ProduceReference();
    const RemoteGameConfig* remote = RemoteConfig();
    if (produce == nullptr || paidSkipDialogs_ == nullptr || remote == nullptr) {
        return;
    }
    PaidGetResourceRequest request;
    request.missingResourceKey = produce->FirstProductKey();
    // This is the full limit, not the gap to it: with 3 units in stock and a limit of 10, the
    // request says 10.
    request.totalAmountNeeded = remote->gasResourceLimit;
    request.watchAdAnalyticsKey = AnalyticsKey();
    request.getForGemsAnalyticKey = GEM_KEY;
    request.source = "produce:get_more_resource";
    const AdvertismentBalance& ads = remote->advertismentBalance;
    // The ad limits are read on each click, so the request carries the values the remote
    // configuration holds at that moment.
    request.adData = {"gas_produce", ads.getGasRewardAdLimit, ads.getGasRewardResetIntervals};
    paidSkipDialogs_->OpenPaidGetResource(std::move(request));
}

}  // namespace game
