#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "ui/core/Button.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class IStoreFacade;
class IUIManager;
class StoreProductConfig;

// Base of the offers' buy buttons: shows the product's price (and its crossed-out price before
// the discount), asks the store to buy it and shows a short message when that fails.
class OfferPurchaseButton : public Button {
public:
    using PurchaseCallback = std::function<void(PurchaseResult)>;
    using Callback = std::function<void()>;

    static constexpr float kFailureSeconds = 1.0F;

    engine::Ref<engine::Text> fakePriceText;  // optional, set in the template

    static void Describe(engine::Schema<OfferPurchaseButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IStoreFacade& storeFacade, ILocalizationService& localizationService,
                   IUIManager& uiManager);

    // Either callback may be empty.
    void Setup(std::shared_ptr<const StoreProductConfig> config, PurchaseCallback onPurchase,
               Callback onClickUnavailable);
    // Not the button's own flag: a click still arrives and reaches onClickUnavailable.
    void SetInteractable(bool interactable) { isInteractable_ = interactable; }
    const StoreProductConfig* Config() const { return config_.get(); }
    // The price multiplier that undoes the product's discount.
    float CalculateDiscountMultiplier() const;

    void ClickPerformed() override;

    // The message key of a purchase that did not succeed.
    static const char* FailureKey(PurchaseResult result);

protected:
    // Called just before the store is asked; subclasses record what is being bought.
    virtual void OnPurchaseStarted() {}

private:
    void OnPurchaseResult(PurchaseResult result);
    void ShowFailure(PurchaseResult result);

    IStoreFacade* storeFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    std::shared_ptr<const StoreProductConfig> config_;
    PurchaseCallback onPurchase_;
    Callback onClickUnavailable_;
    bool isInteractable_ = true;
};

}  // namespace game
