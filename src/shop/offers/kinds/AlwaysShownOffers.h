#pragma once

#include "engine/di/Declarations.h"
#include "shop/offers/IOffer.h"

namespace game {

class IOfferInfoService;
class UIManagerProvider;

// Kinds 9 and 42: always shown when asked for, with their product.
class ProductDialogOffer : public IOffer {
public:
    using Deps = engine::Deps<UIManagerProvider, IOfferInfoService>;
    ProductDialogOffer(UIManagerProvider& uiManagerProvider, IOfferInfoService& offerInfo)
        : ui_(uiManagerProvider), info_(offerInfo) {}

    bool CanBeDisplayed() override;

protected:
    UIManagerProvider& ui_;
    IOfferInfoService& info_;
};

// Kind 9: the daily store reset clears its run and count, so each day starts a new run.
class BossTokenOffer final : public ProductDialogOffer {
public:
    using ProductDialogOffer::ProductDialogOffer;
    OfferTypeId OfferType() const override;
    void ShowOffer() override;
};

class MutagenBoostersOffer final : public ProductDialogOffer {
public:
    using ProductDialogOffer::ProductDialogOffer;
    OfferTypeId OfferType() const override;
    void ShowOffer() override;
};

// Kind 43: always shown; its dialog fills itself from the nests' piggy banks.
class PiggyBankOffer final : public IOffer {
public:
    using Deps = engine::Deps<UIManagerProvider>;
    explicit PiggyBankOffer(UIManagerProvider& uiManagerProvider) : ui_(uiManagerProvider) {}

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override { return true; }

private:
    UIManagerProvider& ui_;
};

}  // namespace game
