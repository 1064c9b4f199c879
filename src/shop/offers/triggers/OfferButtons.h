#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/di/Instantiator.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace game {

class IBossFacade;
class IInventory;
class IConfigsService;
class IOfferFacade;
class IPaidProductsFacade;
class IUIManager;

// A button that shows one offer through the facade when tapped.
class OfferButton : public Button {
public:
    static void Describe(engine::Schema<OfferButton>& s) { s.Base<Button>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructOffers(IOfferFacade& offerFacade);

    void ClickPerformed() override;

protected:
    virtual OfferTypeId Offer() const = 0;

private:
    IOfferFacade* offers_ = nullptr;
};

class OpenBossTokenOffer final : public OfferButton {
public:
    static void Describe(engine::Schema<OpenBossTokenOffer>& s) { s.Base<OfferButton>(); }

protected:
    OfferTypeId Offer() const override { return OfferTypeId::BossToken; }
};

class OpenMutagenBoosterOffers final : public OfferButton {
public:
    static void Describe(engine::Schema<OpenMutagenBoosterOffers>& s) { s.Base<OfferButton>(); }

protected:
    OfferTypeId Offer() const override { return OfferTypeId{42}; }
};

// Opens the shop at its weekly offers.
class OpenCPOffers final : public Button {
public:
    static void Describe(engine::Schema<OpenCPOffers>& s) { s.Base<Button>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructShop(IUIManager& uiManager);

    void ClickPerformed() override;

private:
    IUIManager* uiManager_ = nullptr;
};

// Gas for a boss fight: below the fight's requirement the get-more dialog asks for it, from
// there up to the gas limit it fills up to the limit, and at the limit a message says so.
class OpenGasOffer final : public Button {
public:
    static void Describe(engine::Schema<OpenGasOffer>& s) { s.Base<Button>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGas(IBossFacade& bossFacade, IInventory& inventory, IConfigsService& configs,
                      IPaidProductsFacade& paidProducts, IUIManager& uiManager);

    void ClickPerformed() override;

private:
    IBossFacade* boss_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IPaidProductsFacade* paidProducts_ = nullptr;
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
