/*
 * Reads the kind afresh on each execution, so the offer shown follows the rotation without any
 * state kept here.
 */
#include "shop/sandwich/ShowSandwichOfferCommand.h"

#include "config/remote/OfferTypeId.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "shop/sandwich/ISandwichOfferFacade.h"

namespace game {

void ShowSandwichOfferCommand::Execute() {
    const OfferTypeId kind = sandwich_.CurrentOfferTypeId();
    if (kind != OfferTypeId::Unknown) {
        offers_.ShowOffer(kind);
    }
}

}  // namespace game
