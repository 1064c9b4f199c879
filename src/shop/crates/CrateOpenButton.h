#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/records/ShopRequests.h"
#include "shop/buttons/ShopButton.h"

namespace engine {
class Text;
}

namespace game {

class CrateConfirmationWidget;
class IAnalyticsService;
class IInventory;
class ILocalizationService;

// Buys crates again: keys first, gems for what the keys do not cover (asking first when so
// set); a paid purchase has the crate manager open the crates.
class CrateOpenButton final : public ShopButton {
public:
    engine::Ref<CrateConfirmationWidget> confirmationWidget;  // optional
    bool showConfirmation = false;
    engine::Ref<engine::Text> headerText;  // optional; its text a key with one value
    engine::Ref<engine::Text> priceText;

    static void Describe(engine::Schema<CrateOpenButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCrateButton(IInventory& inventory, IAnalyticsService& analyticsService,
                              ILocalizationService& localizationService);

    void Setup(const CratePurchaseData& data);
    void ClickPerformed() override;
    void PurchaseDone(PurchaseResult result) override;

    const CratePurchaseData& GetCratePurchaseData() const { return cratePurchaseData_; }

private:
    int OwnedKeys() const;
    // Fewer keys than crates, and gems pay the rest.
    bool PaysWithGems() const;

    IInventory* inventory_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    std::string cachedText_;
    CratePurchaseData cratePurchaseData_;
};

}  // namespace game
