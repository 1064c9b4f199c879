#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace game {

class IOfferFacade;
class ISandwichOfferFacade;
class IStoreFacade;
class SandwichOfferWidget;
class ScavengersBoostOfferWidget;
class TripleDamageOfferWidget;

// The shop's special offers: the scavengers boost, triple damage and the current sandwich
// offer. The group is shown exactly while one of them can be; it checks every frame, so an
// offer that ends while the shop is open goes at once.
class SpecialOfferGroup final : public ShopDialogGroupWidget {
public:
    engine::Ref<ScavengersBoostOfferWidget> scavengersBoost;  // set in the layout
    engine::Ref<TripleDamageOfferWidget> tripleDamage;
    engine::Ref<SandwichOfferWidget> sandwichOfferWidget;

    static void Describe(engine::Schema<SpecialOfferGroup>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGroup(IStoreFacade& storeFacade, IOfferFacade& offerFacade,
                        ISandwichOfferFacade& sandwichOfferFacade);

    void Setup();
    // Each opening of its page: a group that hid itself is shown again when an offer can be.
    void UpdateView() override;
    void Process() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckVisibility();
    bool SandwichShowable();

    IStoreFacade* store_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    ISandwichOfferFacade* sandwich_ = nullptr;
    engine::ScopedSubscription purchased_;
};

}  // namespace game
