#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/buttons/ShopButton.h"
#include "shop/ui/ShopConfirmationData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IChallengesFacade;
class IConfigsService;
class ILocalizationService;

// A daily shop offer: bought once a day (through the confirmation unless the layout says to buy
// directly), its checkmark shown until the store's daily reset forgets the purchase.
class ShopButtonDaily : public ShopButton {
public:
    engine::Ref<engine::GameObject> checkmarkObject;
    bool overridePurchaseDialog = false;

    static void Describe(engine::Schema<ShopButtonDaily>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDaily(IChallengesFacade& challenges, IConfigsService& configsService,
                        ILocalizationService& localizationService);

    void TryPurchase() override;
    // Clickable only while not bought, the checkmark once bought; then OnUpdateView.
    void UpdateView() override;
    // A success counts for the daily shop's challenges before its listener hears it.
    void PurchaseDone(PurchaseResult result) override;

    // The shop record holds the target's purchase with a count above 0.
    virtual bool IsOfferPurchased();
    // What the confirmation describes.
    virtual std::unique_ptr<ShopConfirmationData> GetConfirmationData();

protected:
    // The texts and flag of a deal's discount.
    struct DiscountView {
        engine::Text* name = nullptr;
        engine::Text* discountedName = nullptr;
        engine::Image* flag = nullptr;
        engine::Text* text = nullptr;
    };
    // Below 1 % the plain name alone; otherwise the discounted name, the flag with its sprite
    // and "DISCOUNT_LABEL" with the percentage.
    void ShowDiscount(const DiscountView& view, const std::string& name, int discount,
                      const SpriteAddress& flagSprite) const;
    // The price and the cost button, shown only while not bought.
    void ShowCost(const engine::Ref<engine::GameObject>& costButton);
    IConfigsService* Configs() const { return configsService_; }
    std::string Localized(const std::string& key) const;
    ILocalizationService* Localization() const { return localizationService_; }
    // The shop record's entry of the identifier, if any.
    std::optional<ShopPurchaseInfo> Record(const std::string& identifier) const;
    // Shown or hidden, when set.
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

private:
    IChallengesFacade* challenges_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
};

// The discount taken off a price: discount / 100 x price in single precision, to the nearest
// whole number, ties to the even one.
int DailyDiscountAmount(int discount, int price);

}  // namespace game
