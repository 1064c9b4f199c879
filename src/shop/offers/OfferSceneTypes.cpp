#include "shop/offers/OfferSceneTypes.h"

#include "shop/offers/dialogs/limited/LimitedOfferDialogLayout.h"
#include "shop/offers/dialogs/limited/LimitedOfferDialogs.h"
#include "shop/offers/triggers/AirportOfferTriggers.h"
#include "shop/offers/triggers/LowCpDialog.h"
#include "shop/offers/triggers/OfferButtons.h"
#include "shop/offers/triggers/RepairableBuildingSpecialOfferTrigger.h"
#include "shop/offers/triggers/ShowOfferOnObjective.h"

namespace game {

void RegisterOfferSceneTypes(engine::TypeRegistry& types) {
    types.Register<LimitedOfferDialogLayout>("LimitedOfferDialogLayout");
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
}

}  // namespace game
