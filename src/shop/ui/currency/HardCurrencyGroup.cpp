/*
 * Pairs the gems offer's products with the layout's widgets and the balance's amounts, and keeps
 * the first purchase label in step with the store. Each enabling runs Setup in full and then
 * listens for purchases; disabling stops the listening. A purchase made in between is thus picked
 * up by the next Setup, while one made with the group open goes through OnPurchased, which also
 * tells the group's own listeners.
 */
#include "shop/ui/currency/HardCurrencyGroup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "config/remote/OfferTypeId.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/utils/EnumInfo.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/ui/currency/GemsOfferWidget.h"

namespace game {
namespace {

// The gems offer, whose products are the packs in order.
constexpr auto kGemsOffer = static_cast<OfferTypeId>(34);

}  // namespace

void HardCurrencyGroup::Describe(engine::Schema<HardCurrencyGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("firstPurchaseLabel", &HardCurrencyGroup::firstPurchaseLabel);
    s.Field("gemWidgets", &HardCurrencyGroup::gemWidgets);
}

void HardCurrencyGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HardCurrencyGroup::ConstructGems);
}

void HardCurrencyGroup::ConstructGems(IConfigsService& configsService, IStoreFacade& storeFacade,
                                      IOfferServices& offers) {
    configsService_ = &configsService;
    storeFacade_ = &storeFacade;
    offers_ = &offers;
}

void HardCurrencyGroup::OnEnable() {
    ShopDialogGroupWidget::OnEnable();
    Setup();
    if (storeFacade_ != nullptr) {
        purchased_ = engine::ScopedSubscription(
            storeFacade_->Purchaser().OnPurchased(),
            [this](StoreProductTypeId product) { OnPurchased(product); });
    }
}

void HardCurrencyGroup::OnDisable() {
    purchased_.Reset();
    ShopDialogGroupWidget::OnDisable();
}

void HardCurrencyGroup::Setup() {
    if (offers_ == nullptr || configsService_ == nullptr || storeFacade_ == nullptr) {
        return;
    }
    const auto products = offers_->Info().GetStoreProductConfigs(kGemsOffer);
    const std::vector<int>& rewards =
        configsService_->RemoteGameConfig().shopBalance.hardCurrencyRewards;
    // With 6 products, 5 widgets and 6 amounts, count is 5: the sixth pack is not shown, and its
    // purchase does not affect the label below. The limit also keeps every index inside all three
    // lists.
    const std::size_t count = std::min({products.size(), gemWidgets.size(), rewards.size()});
    bool anyPurchased = false;
    for (std::size_t i = 0; i < count; ++i) {
        // A missing product skips its place without shifting the others, so later packs keep their
        // own amounts. The widget in that place is left as it was.
        if (products[i] == nullptr) {
            continue;
        }
        anyPurchased = anyPurchased || storeFacade_->IsPurchased(products[i]->type);
        if (GemsOfferWidget* widget = gemWidgets[i].Get()) {
            widget->Setup(products[i], rewards[i]);
        }
    }
    if (engine::GameObject* label = firstPurchaseLabel.Get()) {
        // One bought pack is enough to hide the label.
        label->SetActive(!anyPurchased);
    }
}

void HardCurrencyGroup::OnPurchased(StoreProductTypeId product) {
    // Gem products are recognised by their type's name, so a new gem product whose name lacks this
    // word would neither hide the label nor raise the event.
    if (EnumText(product).find("Gems") == std::string::npos) {
        return;
    }
    if (engine::GameObject* label = firstPurchaseLabel.Get()) {
        label->SetActive(false);
    }
    OnHardCurrencyPurchase.Raise();
}

}  // namespace game
