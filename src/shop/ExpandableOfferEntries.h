#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "ui/hud/ExpandableElementButton.h"

namespace engine {
class Text;
}

namespace game {

class IBannerState;
class IConfigsService;
class IOfferFacade;
class IPremiumFacade;
class IStoreFacade;
class IUIManager;

// A fixed HUD entry that presents one offer. An offer kind without a configuration hides its
// entry, logged once, instead of asking the facade on every refresh.
class FixedOfferEntry : public ExpandableElementButton {
public:
    void ClickPerformed() override;

protected:
    void ConstructEntry(IOfferFacade& offerFacade, IConfigsService& configsService);
    virtual OfferTypeId Offer() const = 0;
    // Whether the entry's offer can be displayed now.
    bool Displayable();

    IOfferFacade* offers_ = nullptr;
    IConfigsService* configs_ = nullptr;

private:
    bool missingLogged_ = false;
};

// The permanent boosts' entries: shown while the offer can be; its product bought hides them
// at once.
class BoostOfferEntry : public FixedOfferEntry {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IOfferFacade& offerFacade, IStoreFacade& storeFacade,
                   IConfigsService& configsService);

    virtual void Setup();
    void UpdateView() override { Setup(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual StoreProductTypeId Product() const = 0;

private:
    IStoreFacade* store_ = nullptr;
    engine::ScopedSubscription purchased_;
};

class ExpandableIncreaseLootOfferButton final : public BoostOfferEntry {
public:
    engine::Ref<engine::Text> multiplierText;  // set in the template

    static void Describe(engine::Schema<ExpandableIncreaseLootOfferButton>& s);
    void Setup() override;

protected:
    OfferTypeId Offer() const override { return OfferTypeId{8}; }
    StoreProductTypeId Product() const override { return StoreProductTypeId::IncreasedLoot; }
};

class ExpandableTripleDamageOfferButton final : public BoostOfferEntry {
public:
    static void Describe(engine::Schema<ExpandableTripleDamageOfferButton>& s);

protected:
    OfferTypeId Offer() const override { return OfferTypeId{7}; }
    StoreProductTypeId Product() const override { return StoreProductTypeId::TripleDamage; }
};

// The premium entries, always last: the second generation's kinds while it is switched on.
class PremiumOfferEntry : public FixedOfferEntry {
public:
    static constexpr int kLastOrder = 2147483647;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IOfferFacade& offerFacade, IUIManager& uiManager,
                   IConfigsService& configsService, IPremiumFacade& premiumFacade,
                   IBannerState& bannerState);

protected:
    void OnDestroy() override;

    IUIManager* ui_ = nullptr;
    IPremiumFacade* premium_ = nullptr;
    IBannerState* banner_ = nullptr;
    engine::SubscriptionBag created_;
    engine::ScopedSubscription enabled_;
};

// No advertisements: refreshed on enabling and after every closed dialog; the purchase hides it
// at once.
class NoAdsExpandableOfferButton final : public PremiumOfferEntry {
public:
    static void Describe(engine::Schema<NoAdsExpandableOfferButton>& s);
    void Setup();
    void UpdateView() override { Setup(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    OfferTypeId Offer() const override;
};

// VIP: offered only to a player who already has no advertisements; refreshed after every
// closed dialog and the no-ads purchase, hidden at once by the VIP purchase.
class VipExpandableOfferButton final : public PremiumOfferEntry {
public:
    static void Describe(engine::Schema<VipExpandableOfferButton>& s);
    void UpdateView() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    OfferTypeId Offer() const override;
};

}  // namespace game
