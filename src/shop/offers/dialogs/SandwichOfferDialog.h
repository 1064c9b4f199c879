#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class ISandwichOfferFacade;
class SandwichOfferLayoutWidget;

// One of the sandwich offers: its ladder of products and the time it has left. It closes
// itself the first frame after the offer's window ends; its ladder's elements do the buying.
class SandwichOfferDialog final : public OfferDialog {
public:
    engine::Ref<engine::Text> timerText;  // set in the template
    engine::Ref<SandwichOfferLayoutWidget> layoutWidget;

    static void Describe(engine::Schema<SandwichOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructSandwich(ISandwichOfferFacade& sandwichOfferFacade,
                           ILocalizationService& localizationService);

    OfferTypeId OfferType() const override { return offerTypeId_; }

    // Opens for a sandwich offer only; any other kind is logged and nothing opens.
    void Setup(OfferTypeId offerTypeId);

protected:
    void Update() override;

private:
    void RefreshTimer();

    ISandwichOfferFacade* sandwichOfferFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    OfferTypeId offerTypeId_ = OfferTypeId::Unknown;
    bool closeRequested_ = false;
};

}  // namespace game
