/*
 * Builds a family of limited offers from one shared base and a template that adds a kind number
 * and a dialog type. A showing starts in the base's ShowOffer, calls back into the template's
 * GetDialog, and returns to the base, which opens the dialog with the product. The concrete
 * classes at the end add no behavior; they just name a pairing of dialog and number.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "engine/di/Declarations.h"
#include "engine/di/TypeName.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "shop/offers/IOffer.h"
#include "shop/offers/dialogs/limited/LimitedOfferDialogs.h"

namespace game {

class IOfferInfoService;
class IOffersTimeService;
class IStoreFacade;

// A one-time product tied to a hub building or hub progress, sold for the configured hours
// from its first showing: displayable until it is bought or its run is over.
class AbstractLimitedOffer : public IOffer {
public:
    // Takes no UI manager provider, since the base reaches the dialog through GetDialog alone.
    AbstractLimitedOffer(IStoreFacade& storeFacade, IOfferInfoService& offerInfo,
                         IOffersTimeService& offerTime)
        : store_(storeFacade), info_(offerInfo), time_(offerTime) {}

    void ShowOffer() override;
    bool CanBeDisplayed() override;

protected:
    // The kind's dialog; throws when there is none.
    virtual engine::Task<AbstractLimitedOfferDialog*> GetDialog() = 0;

private:
    engine::Task<void> Show();

    // Private, so a derived kind cannot use these services directly and influences the flow
    // through its overrides.
    IStoreFacade& store_;
    IOfferInfoService& info_;
    IOffersTimeService& time_;
};

// A kind: its number and its dialog, from the UI manager the provider holds at the showing.
template <typename KindDialog, int Kind>
class LimitedOfferOf : public AbstractLimitedOffer {
public:
    using Deps =
        engine::Deps<UIManagerProvider, IStoreFacade, IOfferInfoService, IOffersTimeService>;
    LimitedOfferOf(UIManagerProvider& uiManagerProvider, IStoreFacade& storeFacade,
                   IOfferInfoService& offerInfo, IOffersTimeService& offerTime)
        : AbstractLimitedOffer(storeFacade, offerInfo, offerTime), ui_(uiManagerProvider) {}

    // This number selects the product, the run and the name in error messages. GarageOffer, for
    // example, returns 13, and the base then asks for product and time of kind 13.
    OfferTypeId OfferType() const override { return static_cast<OfferTypeId>(Kind); }

protected:
    // Throws instead of returning null because Show opens the result without testing it; Show
    // catches the exception and logs it with the kind.
    engine::Task<AbstractLimitedOfferDialog*> GetDialog() override {
        // Read at each showing, not in the constructor, so the offer can exist before there is a
        // UI manager and picks up a replaced one.
        IUIManager* ui = ui_.UIManager;
        if (ui == nullptr) {
            throw std::logic_error("no UI manager to open " + engine::TypeName<KindDialog>());
        }
        KindDialog* dialog = co_await ui->GetDialogAsync<KindDialog>();
        if (dialog == nullptr) {
            throw std::logic_error("no " + engine::TypeName<KindDialog>());
        }
        // The pointer is converted to the base type here, so KindDialog must derive from
        // AbstractLimitedOfferDialog.
        co_return dialog;
    }

private:
    UIManagerProvider& ui_;
};

// clang-format off
class RapidProgressionOffer final : public LimitedOfferOf<RapidProgressionOfferDialog, 12> { using LimitedOfferOf::LimitedOfferOf; };
// The inherited constructor keeps each declaration to one line. A new kind needs its own dialog
// type and a number no other offer uses; a shared number would make two offers look up the same
// product and run.
class GarageOffer final : public LimitedOfferOf<GarageOfferDialog, 13> { using LimitedOfferOf::LimitedOfferOf; };
class RadioOffer final : public LimitedOfferOf<RadioOfferDialog, 14> { using LimitedOfferOf::LimitedOfferOf; };
class ElectrifyOffer final : public LimitedOfferOf<ElectrifyOfferDialog, 15> { using LimitedOfferOf::LimitedOfferOf; };
class TrainOffer final : public LimitedOfferOf<TrainOfferDialog, 16> { using LimitedOfferOf::LimitedOfferOf; };
class WingRepairOffer final : public LimitedOfferOf<WingRepairOfferDialog, 17> { using LimitedOfferOf::LimitedOfferOf; };
class PlaneEngine01Offer final : public LimitedOfferOf<PlaneEngine01OfferDialog, 18> { using LimitedOfferOf::LimitedOfferOf; };
class PlaneEngine02Offer final : public LimitedOfferOf<PlaneEngine02OfferDialog, 19> { using LimitedOfferOf::LimitedOfferOf; };
class WaterPumpOffer final : public LimitedOfferOf<WaterPumpOfferDialog, 20> { using LimitedOfferOf::LimitedOfferOf; };
class GeneratorOffer final : public LimitedOfferOf<GeneratorOfferDialog, 21> { using LimitedOfferOf::LimitedOfferOf; };
class ForkliftOffer final : public LimitedOfferOf<ForkliftOfferDialog, 22> { using LimitedOfferOf::LimitedOfferOf; };
class FuelTruckOffer final : public LimitedOfferOf<FuelTruckOfferDialog, 23> { using LimitedOfferOf::LimitedOfferOf; };
class ChemicalHoseOffer final : public LimitedOfferOf<ChemicalHoseOfferDialog, 24> { using LimitedOfferOf::LimitedOfferOf; };
class MakeshiftLiftOffer final : public LimitedOfferOf<MakeshiftLiftOfferDialog, 25> { using LimitedOfferOf::LimitedOfferOf; };
// clang-format on

}  // namespace game
