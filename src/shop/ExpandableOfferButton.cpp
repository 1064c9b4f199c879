#include "shop/ExpandableOfferButton.h"

#include "foundation/contracts/shop/IOfferFacade.h"

namespace game {

void ExpandableOfferButton::Describe(engine::Schema<ExpandableOfferButton>& s) {
    s.Base<ExpandableElementButton>();
    s.Field("visualObject", &ExpandableOfferButton::visualObject);
}

void ExpandableOfferButton::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableElementButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableOfferButton::Construct);
}

void ExpandableOfferButton::Construct(IOfferFacade& offerFacade) {
    offerFacade_ = &offerFacade;
}

void ExpandableOfferButton::Setup(OfferTypeId offerType) {
    offerTypeId_ = offerType;
    RefreshOffer();
}

void ExpandableOfferButton::SetAsFirstElement() {
    priorityOrder_ = FIRST_ELEMENT_PRIORITY;
    RefreshOffer();
}

void ExpandableOfferButton::RefreshOffer() {
    // The whole minutes left join the priority once the offers keep their time.
    SetOrder(priorityOrder_);
}

void ExpandableOfferButton::ClickPerformed() {
    ExpandableElementButton::ClickPerformed();
    if (offerFacade_ != nullptr) {
        offerFacade_->ShowOffer(offerTypeId_);
    }
}

void ExpandableOfferButton::OnDisable() {
    priorityOrder_ = 0;
    RefreshOffer();
    ExpandableElementButton::OnDisable();
}

}  // namespace game
