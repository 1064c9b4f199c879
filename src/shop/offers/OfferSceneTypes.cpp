/*
 * Ties the class names written in scene files to the C++ classes of the offers' user interface.
 * One function enters them one by one in the registry it is given. Nothing in these classes is
 * created or run here; the function only makes the names known, so it has to run before a scene
 * that uses them is read.
 */
#include "shop/offers/OfferSceneTypes.h"

#include "shop/ExpandableOfferEntries.h"
#include "shop/offers/dialogs/IncreasedLootOfferDialog.h"
#include "shop/offers/dialogs/NoAdsAndPremiumOfferDialog.h"
#include "shop/offers/dialogs/ScavengersBoostOfferDialog.h"
#include "shop/offers/dialogs/VipV2OfferDialog.h"
#include "shop/offers/dialogs/limited/LimitedOfferDialogLayout.h"
#include "shop/offers/dialogs/limited/LimitedOfferDialogs.h"
#include "shop/offers/triggers/AirportOfferTriggers.h"
#include "shop/offers/triggers/LowCpDialog.h"
#include "shop/offers/triggers/OfferButtons.h"
#include "shop/offers/triggers/RepairableBuildingSpecialOfferTrigger.h"
#include "shop/offers/triggers/ShowOfferOnObjective.h"
#include "shop/sandwich/ui/ExpandableSandwichOfferButton.h"
#include "shop/sandwich/ui/SandwichOfferPreviewAutoScrollWidget.h"
#include "shop/sandwich/ui/SandwichOfferWidget.h"
#include "shop/ui/NoAdsGroup.h"
#include "shop/ui/PremiumAdSwitcher.h"
#include "shop/ui/PremiumCards.h"
#include "shop/ui/PremiumPurchasedWidgets.h"
#include "shop/ui/SpecialOfferCards.h"
#include "shop/ui/SpecialOfferGroup.h"

namespace game {

// Each string equals the name of its class, but the two are independent: the string is what scene
// files hold. When a class is renamed, keep the old string or change the scene files with it, or
// the name in the scene no longer matches.
void RegisterOfferSceneTypes(engine::TypeRegistry& types) {
    types.Register<LimitedOfferDialogLayout>("LimitedOfferDialogLayout");
    // These fourteen dialogs stand in the same order as kinds 12 to 25 in
    // OffersFactory::CreateOffer, from RapidProgressionOffer to MakeshiftLiftOffer, which makes
    // the two lists easy to compare.
    types.Register<RapidProgressionOfferDialog>("RapidProgressionOfferDialog");
    types.Register<GarageOfferDialog>("GarageOfferDialog");
    types.Register<RadioOfferDialog>("RadioOfferDialog");
    types.Register<ElectrifyOfferDialog>("ElectrifyOfferDialog");
    types.Register<TrainOfferDialog>("TrainOfferDialog");
    types.Register<WingRepairOfferDialog>("WingRepairOfferDialog");
    types.Register<PlaneEngine01OfferDialog>("PlaneEngine01OfferDialog");
    types.Register<PlaneEngine02OfferDialog>("PlaneEngine02OfferDialog");
    types.Register<WaterPumpOfferDialog>("WaterPumpOfferDialog");
    types.Register<GeneratorOfferDialog>("GeneratorOfferDialog");
    types.Register<ForkliftOfferDialog>("ForkliftOfferDialog");
    types.Register<FuelTruckOfferDialog>("FuelTruckOfferDialog");
    types.Register<ChemicalHoseOfferDialog>("ChemicalHoseOfferDialog");
    types.Register<MakeshiftLiftOfferDialog>("MakeshiftLiftOfferDialog");
    // From here to LowCpDialog come the types declared by the trigger headers. They are looked up
    // by name like the dialogs, although no offer object refers to them here.
    types.Register<ShowOfferOnObjective>("ShowOfferOnObjective");
    types.Register<RepairableBuildingSpecialOfferTrigger>("RepairableBuildingSpecialOfferTrigger");
    types.Register<OpenAirportForkliftOffer>("OpenAirportForkliftOffer");
    types.Register<OpenAirportGeneratorOffer>("OpenAirportGeneratorOffer");
    types.Register<OpenAirportWaterPumpOffer>("OpenAirportWaterPumpOffer");
    types.Register<OpenBossTokenOffer>("OpenBossTokenOffer");
    types.Register<OpenMutagenBoosterOffers>("OpenMutagenBoosterOffers");
    types.Register<OpenCPOffers>("OpenCPOffers");
    types.Register<OpenGasOffer>("OpenGasOffer");
    types.Register<LowCpDialog>("LowCpDialog");
    types.Register<NoAdsAndPremiumOfferDialog>("NoAdsAndPremiumOfferDialog");
    types.Register<VipV2OfferDialog>("VipV2OfferDialog");
    types.Register<IncreasedLootOfferDialog>("IncreasedLootOfferDialog");
    // ScavengersBoostOfferDialog and the ScavengersBoostOfferWidget further down differ only in
    // their last word. They are separate classes, and each needs its own entry.
    types.Register<ScavengersBoostOfferDialog>("ScavengersBoostOfferDialog");
    types.Register<PremiumShopWidget>("PremiumShopWidget");
    types.Register<PremiumPopupWidget>("PremiumPopupWidget");
    types.Register<VipOfferWidget>("VipOfferWidget");
    types.Register<VipV2OfferWidget>("VipV2OfferWidget");
    // The purchased widgets are types of their own beside the offer widgets, so a scene names each
    // of them separately.
    types.Register<PremiumAdsPurchasedWidget>("PremiumAdsPurchasedWidget");
    types.Register<VipV2PurchasedWidget>("VipV2PurchasedWidget");
    types.Register<NoAdsGroup>("NoAdsGroup");
    types.Register<ScavengersBoostOfferWidget>("ScavengersBoostOfferWidget");
    types.Register<TripleDamageOfferWidget>("TripleDamageOfferWidget");
    types.Register<SandwichOfferWidget>("SandwichOfferWidget");
    types.Register<SandwichOfferPreviewAutoScrollWidget>("SandwichOfferPreviewAutoScrollWidget");
    types.Register<ExpandableSandwichOfferButton>("ExpandableSandwichOfferButton");
    types.Register<SpecialOfferGroup>("SpecialOfferGroup");
    types.Register<PremiumAdSwitcher>("PremiumAdSwitcher");
    // Mind the spelling: this name has "Increase", while the dialog above has "Increased". The
    // no-ads and VIP buttons below also put "Expandable" second instead of first, so a name built
    // by pattern would miss.
    types.Register<ExpandableIncreaseLootOfferButton>("ExpandableIncreaseLootOfferButton");
    types.Register<ExpandableTripleDamageOfferButton>("ExpandableTripleDamageOfferButton");
    types.Register<NoAdsExpandableOfferButton>("NoAdsExpandableOfferButton");
    types.Register<VipExpandableOfferButton>("VipExpandableOfferButton");
}

}  // namespace game
