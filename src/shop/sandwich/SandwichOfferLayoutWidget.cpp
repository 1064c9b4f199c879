#include "shop/sandwich/SandwichOfferLayoutWidget.h"

namespace game {

engine::Task<void> SandwichOfferLayoutWidget::Setup(OfferTypeId offerTypeId) {
    offerTypeId_ = offerTypeId;
    co_return;
}

}  // namespace game
