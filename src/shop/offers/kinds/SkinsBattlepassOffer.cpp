/*
 * Opens the battle-pass purchase dialog for the page the player is viewing. ShowOffer starts Show
 * and does not wait for it, so failures surface only as logged errors. Show takes the page index
 * from the pass dialog, uses it to index both the balance pages and the offer's products, and
 * passes the page's skin and the product to the offer dialog.
 */
#include "shop/offers/kinds/SkinsBattlepassOffer.h"

#include <cstddef>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "liveops/skinspass/ui/SkinsBattlepassDialog.h"
#include "shop/offers/dialogs/skinspass/SkinsBattlepassOfferDialog.h"
#include "shop/offers/kinds/OfferDialogOpening.h"

namespace game {

OfferTypeId SkinsBattlepassOffer::OfferType() const {
    return OfferTypeId::SkinsBattlepass;
}

void SkinsBattlepassOffer::ShowOffer() {
    Show(ui_, configs_).Forget();
}

// Static, so after a suspension it relies on the two services it was given and not on the offer
// object.
engine::Task<void> SkinsBattlepassOffer::Show(UIManagerProvider& ui, IConfigsService& configs) {
    constexpr OfferTypeId kind = OfferTypeId::SkinsBattlepass;
    IUIManager* manager = ui.UIManager;
    if (manager == nullptr) {
        engine::log::Error("Showing offer " + EnumText(kind) + " failed: no UI manager");
        co_return;
    }
    const SkinsBattlepassDialog* pass = co_await manager->GetDialogAsync<SkinsBattlepassDialog>();
    if (pass == nullptr) {
        engine::log::Error("Showing offer " + EnumText(kind) + " failed: no SkinsBattlepassDialog");
        co_return;
    }
    // One index serves two lists, so page N of the pass must line up with product N of the offer
    // configuration.
    const int page = pass->GetCurrentPageIndex();
    const auto& pages = configs.RemoteGameConfig().skinsBattlepassBalance.pages;
    const ConfigPtr<OfferConfig> offer = configs.GetOfferConfigByType(kind);
    // A missing offer configuration counts as zero products, so the range check below rejects
    // every page before offer is dereferenced. With 3 pages and 2 products, page 1 passes and page
    // 2 is logged and dropped.
    const std::size_t products = offer ? offer->storeProductTypes.size() : 0;
    // Checked before the offer dialog is asked for, so a page past either list opens nothing.
    if (page < 0 || static_cast<std::size_t>(page) >= products ||
        static_cast<std::size_t>(page) >= pages.size()) {
        engine::log::Error("Showing offer " + EnumText(kind) + " failed: page " +
                           std::to_string(page) + " is beyond its " + std::to_string(products) +
                           " products or " + std::to_string(pages.size()) + " pages");
        co_return;
    }
    const ConfigPtr<StoreProductConfig> product = configs.GetStoreProductConfigByType(
        offer->storeProductTypes[static_cast<std::size_t>(page)]);
    if (!product) {
        engine::log::Error("No store product configuration for offer " + EnumText(kind));
        co_return;
    }
    co_await OpenOfferDialog<SkinsBattlepassOfferDialog>(
        kind, ui, pages[static_cast<std::size_t>(page)].premiumSkinTypeId, product);
}

}  // namespace game
