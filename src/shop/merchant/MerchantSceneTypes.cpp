/*
 * Ties each merchant component class to the name that scene files use for it, in whichever
 * registry the caller passes. The names are plain strings, separate from the C++ identifiers:
 * renaming a class here does not rename it in scenes, and changing a string breaks the scenes that
 * use it.
 */
#include "shop/merchant/MerchantSceneTypes.h"

#include "shop/merchant/MerchantAnimations.h"
#include "shop/merchant/MerchantDialog.h"
#include "shop/merchant/MerchantFloatingExpandingWidget.h"
#include "shop/merchant/MerchantItemWidget.h"
#include "shop/merchant/MerchantPageButton.h"
#include "shop/merchant/MerchantSellResourceDialog.h"
#include "shop/merchant/MerchantUIAnimations.h"
#include "shop/merchant/MerchantUi.h"

namespace game {

void RegisterMerchantSceneTypes(engine::TypeRegistry& types) {
    types.Register<MerchantDialog>("MerchantDialog");
    types.Register<MerchantSellResourceDialog>("MerchantSellResourceDialog");
    types.Register<MerchantPageButton>("MerchantPageButton");
    types.Register<MerchantItemWidget>("MerchantItemWidget");
    types.Register<MerchantFloatingExpandingWidget>("MerchantFloatingExpandingWidget");
    types.Register<MerchantUi>("MerchantUi");
    types.Register<MerchantAnimations>("MerchantAnimations");
    types.Register<MerchantUIAnimations>("MerchantUIAnimations");
}

}  // namespace game
