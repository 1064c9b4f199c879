#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
}

namespace game {

class IHarvestToolUpgrade;
class IOfferServices;
class IOfferFacade;
class OfferPurchaseButton;

// The special-offers group's permanent-boost cards: each hides when its offer cannot be shown
// and after its own successful purchase; a failed purchase keeps it.
class BoostOfferCard : public Widget {
public:
    engine::Ref<OfferPurchaseButton> purchaseButton;  // set in the template

    static void Describe(engine::Schema<BoostOfferCard>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(IOfferFacade& offerFacade, IOfferServices& offerServices);

    void Setup();

protected:
    virtual OfferTypeId Offer() const = 0;
    virtual void OnShown() {}

private:
    IOfferFacade* offers_ = nullptr;
    IOfferServices* services_ = nullptr;
};

class ScavengersBoostOfferWidget final : public BoostOfferCard {
public:
    static void Describe(engine::Schema<ScavengersBoostOfferWidget>& s);

protected:
    OfferTypeId Offer() const override { return OfferTypeId{6}; }
};

// Also the player's harvest tool at its current level.
class TripleDamageOfferWidget final : public BoostOfferCard {
public:
    engine::Ref<engine::Image> toolImage;  // set in the template
    engine::Ref<engine::Image> toolGlowImage;

    static void Describe(engine::Schema<TripleDamageOfferWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTool(IHarvestToolUpgrade& harvestToolUpgrade);

protected:
    OfferTypeId Offer() const override { return OfferTypeId{7}; }
    void OnShown() override;

private:
    IHarvestToolUpgrade* tool_ = nullptr;
};

}  // namespace game
