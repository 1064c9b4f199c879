#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class IOfferServices;

// "1/2 AVAILABLE": the purchases an offer has left of its limit, read once per set-up.
class OfferPurchaseLimitWidget final : public Widget {
public:
    engine::Ref<engine::Text> amountText;  // set in the template

    static void Describe(engine::Schema<OfferPurchaseLimitWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService, IOfferServices& offerFacade);

    void Setup(OfferTypeId typeId);

private:
    ILocalizationService* localizationService_ = nullptr;
    IOfferServices* offerFacade_ = nullptr;
};

}  // namespace game
