#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/dialogs/PagedOfferDialog.h"

namespace game {

class IOfferServices;
class OfferTimerWidget;

// The race's packs not bought yet, one per page, with the time the offer has left; shown after
// a podium place's rewards.
class RaceEventOfferDialog final : public PagedOfferDialog {
public:
    static constexpr OfferTypeId kOffer{5};

    engine::Ref<OfferTimerWidget> timerWidget;  // set in the template

    static void Describe(engine::Schema<RaceEventOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IOfferServices& offerFacade);

    OfferTypeId OfferType() const override { return kOffer; }

protected:
    void SetupPage(const ProductPtr& config) override;
};

}  // namespace game
