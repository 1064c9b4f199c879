#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace engine {
class Text;
}

namespace game {

class DailyResourceOfferPackWidget;
class ICurrencyFlight;
class IConfigsService;
class IEquipmentFactory;
class IInventory;
class ILocalizationService;
class IOfferFacade;
class ISaveDataService;
class IStoreFacade;
class ITimeService;
class ShopButtonDailyEquipment;
class ShopButtonDailyGems;
class ShopButtonDailyUpgradeScrap;

// The daily shop: the gem gift first, then the day's material and equipment deals from the shop
// record, the daily resources card while its offer can show, and the time to the next daily
// reset. It grants what its buttons sell; a daily reset while shown brings new deals.
class DailyShopGroup final : public ShopDialogGroupWidget {
public:
    static constexpr const char* DAILY_GEMS = "daily_gems";
    static constexpr const char* DAILY_MATERIAL = "daily_material_";
    static constexpr const char* DAILY_EQUIPMENT = "daily_equipment_";
    static constexpr const char* SOURCE = "shop_daily_deals";

    engine::Ref<engine::Text> refreshTimerText;
    engine::Ref<DailyResourceOfferPackWidget> dailyResourcesOffer;

    static void Describe(engine::Schema<DailyShopGroup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDaily(ISaveDataService& saveDataService, IInventory& inventory,
                        IEquipmentFactory& equipmentFactory, IConfigsService& configsService,
                        ICurrencyFlight& currencyFlight, IStoreFacade& storeFacade,
                        ITimeService& timeService, ILocalizationService& localizationService,
                        IOfferFacade& offerFacade);

    // Every button's refresh; with new values the gem gift, the deals and their prices set up
    // again from the shop record (drawn first when the record has none).
    void UpdateAllButtons(bool refreshValues);
    void UpdateView() override;
    bool IsNotificationActive() override;

    ShopButtonDailyGems* GemsButton() const { return dailyGemsButton_; }
    const std::vector<ShopButtonDailyUpgradeScrap*>& MaterialButtons() const {
        return materialButtons_;
    }
    const std::vector<ShopButtonDailyEquipment*>& EquipmentButtons() const {
        return equipmentButtons_;
    }

protected:
    void OnInit() override;
    void Process() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupGems();
    void SetupMaterials();
    void SetupEquipment();
    // Every button after the first to a random place among the others; the gem gift stays first.
    void Shuffle();
    void ShowDailyResourcesCard();
    void GrantGems(PurchaseResult result);
    void GrantMaterial(ShopButtonDailyUpgradeScrap& button, PurchaseResult result);
    void GrantEquipment(ShopButtonDailyEquipment& button, PurchaseResult result);

    ISaveDataService* saveDataService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IEquipmentFactory* equipmentFactory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ICurrencyFlight* currencyFlight_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    ITimeService* timeService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IOfferFacade* offerFacade_ = nullptr;
    ShopButtonDailyGems* dailyGemsButton_ = nullptr;
    std::vector<ShopButtonDailyUpgradeScrap*> materialButtons_;
    std::vector<ShopButtonDailyEquipment*> equipmentButtons_;
    std::vector<engine::ScopedSubscription> purchases_;
    engine::ScopedSubscription dailyReset_;
    // The dialog's widgets are initialised before their services arrive: the first refresh with
    // them sets the values up and shuffles.
    bool valuesSet_ = false;
};

}  // namespace game
