#pragma once

#include <climits>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/IExpandableOfferButton.h"
#include "ui/hud/ExpandableElementButton.h"

namespace game {

class IOfferFacade;

// The HUD offer panel's entry for one running limited offer: a tap presents the offer. It
// sorts by its priority; a newly received offer goes first until the entry is disabled. The
// offer's timer, sticker and expiry label come with the offers' own time keeping.
class ExpandableOfferButton : public ExpandableElementButton, public IExpandableOfferButton {
public:
    static constexpr int FIRST_ELEMENT_PRIORITY = INT_MIN + 1;

    engine::Ref<engine::GameObject> visualObject;  // set in the template

    static void Describe(engine::Schema<ExpandableOfferButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IOfferFacade& offerFacade);

    void Setup(OfferTypeId offerType) override;
    void SetAsFirstElement() override;
    engine::GameObject* VisualObject() const override { return visualObject.Get(); }
    OfferTypeId OfferType() const { return offerTypeId_; }

    void ClickPerformed() override;

protected:
    void OnDisable() override;

private:
    // The panel's own refresh of its entries leaves this one alone; it refreshes itself.
    void RefreshOffer();

    IOfferFacade* offerFacade_ = nullptr;
    OfferTypeId offerTypeId_ = OfferTypeId::Unknown;
    int priorityOrder_ = 0;
};

}  // namespace game
