/*
 * Declares the concrete limited offer dialogs as empty classes over one template. Each passes
 * itself as Self, so that Describe fills a schema of its own type, and a number that OfferType
 * returns as its kind. Setup and opening are inherited from AbstractLimitedOfferDialog.
 */
#pragma once

#include "shop/offers/dialogs/limited/AbstractLimitedOfferDialog.h"

namespace game {

// The hub buildings' and progress's limited offer dialogs, one class per kind so that each has
// its own template in the UI.
// clang-format off
class RapidProgressionOfferDialog final : public LimitedOfferDialogOf<RapidProgressionOfferDialog, 12> {};
// The number reaches the timer and the rewards grid through OfferType: 13 here makes both work for
// kind 13. Reusing a number would make two dialogs report the same offer.
class GarageOfferDialog final : public LimitedOfferDialogOf<GarageOfferDialog, 13> {};
class RadioOfferDialog final : public LimitedOfferDialogOf<RadioOfferDialog, 14> {};
class ElectrifyOfferDialog final : public LimitedOfferDialogOf<ElectrifyOfferDialog, 15> {};
class TrainOfferDialog final : public LimitedOfferDialogOf<TrainOfferDialog, 16> {};
class WingRepairOfferDialog final : public LimitedOfferDialogOf<WingRepairOfferDialog, 17> {};
class PlaneEngine01OfferDialog final : public LimitedOfferDialogOf<PlaneEngine01OfferDialog, 18> {};
class PlaneEngine02OfferDialog final : public LimitedOfferDialogOf<PlaneEngine02OfferDialog, 19> {};
class WaterPumpOfferDialog final : public LimitedOfferDialogOf<WaterPumpOfferDialog, 20> {};
class GeneratorOfferDialog final : public LimitedOfferDialogOf<GeneratorOfferDialog, 21> {};
class ForkliftOfferDialog final : public LimitedOfferDialogOf<ForkliftOfferDialog, 22> {};
class FuelTruckOfferDialog final : public LimitedOfferDialogOf<FuelTruckOfferDialog, 23> {};
class ChemicalHoseOfferDialog final : public LimitedOfferDialogOf<ChemicalHoseOfferDialog, 24> {};
class MakeshiftLiftOfferDialog final : public LimitedOfferDialogOf<MakeshiftLiftOfferDialog, 25> {};
// clang-format on

}  // namespace game
