#pragma once

#include "engine/schema/Schema.h"
#include "persistence/records/ZombieNestsData.h"
#include "shop/offers/ui/OfferPurchaseButton.h"

namespace game {

class IUIManager;
class IZombieNestsCoreFacade;

// The piggy-bank offer's buy button, bound to the bank on screen: a bank that is not full is
// refused with a short message; a purchase started records the bank being bought.
class PiggyBankOfferPurchaseButton final : public OfferPurchaseButton {
public:
    static void Describe(engine::Schema<PiggyBankOfferPurchaseButton>& s) {
        s.Base<OfferPurchaseButton>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IZombieNestsCoreFacade& nestsCore);

    void SetPiggyBank(const ZombieNestsPiggyBankData& piggyBank) { piggyBank_ = piggyBank; }
    void SetEnabled(bool enabled) { isEnabled_ = enabled; }
    void ClickPerformed() override;

protected:
    void OnPurchaseStarted() override;

private:
    IUIManager* uiManager_ = nullptr;
    IZombieNestsCoreFacade* nestsCore_ = nullptr;
    ZombieNestsPiggyBankData piggyBank_;
    bool isEnabled_ = true;
};

}  // namespace game
