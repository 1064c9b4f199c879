#pragma once

#include <string>

#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferPurchaseButton.h"

namespace game {

class ILocalizationService;
class IUIManager;

// The buy button of the one-pack daily offer: until a pack is chosen it shows how many to
// choose instead of buying.
class DailyResources1xOfferPurchaseButton final : public OfferPurchaseButton {
public:
    static constexpr const char* kSelectCountKey = "SELECT_COUNT_RESOURCES_YOU_NEED";

    static void Describe(engine::Schema<DailyResources1xOfferPurchaseButton>& s) {
        s.Base<OfferPurchaseButton>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, ILocalizationService& localizationService);

    void SetEnabled(bool value) { isEnabled_ = value; }
    bool IsEnabled() const { return isEnabled_; }
    void ClickPerformed() override;

    // "Select 1 ...": the number of packs the offer sells.
    static std::string SelectCountText(ILocalizationService& localizationService);

private:
    IUIManager* uiManager_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    bool isEnabled_ = false;
};

}  // namespace game
