/*
 * Declares the carousel card for the one-pack daily offer, a Button with its parts public so a
 * template can fill them. It gets its services through injection and keeps the product and the
 * list of packs the carousel draws on. Input reaches it by three routes: a tap, a purchase notice
 * carrying the product type, and a notice that a carousel item has moved. The last two have
 * subscription members of their own.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/dialogs/resources/OfferedResourcePack.h"
#include "ui/core/Button.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CarouselAnimationEventsListener;
class IConfigsService;
class IInventory;
class ILocalizationService;
class IOfferFacade;
class IStoreFacade;
class IUIManager;
class ItemWidget;
class OfferStickerWidget;
class StoreProductConfig;
enum class StoreProductTypeId;

// The shop card of the one-pack daily offer: the packs the player can pick pass by in a
// carousel, with today's purchases left; a tap opens the offer while any are left.
class DailyResourceOfferPackWidget final : public Button {
public:
    // Set in the template.
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Text> availableText;
    engine::Ref<engine::GameObject> footerSellInfo;
    engine::Ref<engine::GameObject> footerSoldInfo;
    engine::Ref<CarouselAnimationEventsListener> carouselAnimationEventsListener;
    std::vector<engine::Ref<ItemWidget>> itemWidgets;
    int nextToShowDataIndex = 7;

    static void Describe(engine::Schema<DailyResourceOfferPackWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(IConfigsService& configs, ILocalizationService& localizationService,
                       IUIManager& uiManager, IInventory& inventory, IOfferFacade& offerFacade,
                       IStoreFacade& storeFacade);

    void Setup();
    void ClickPerformed() override;
    void OnPurchased(StoreProductTypeId typeId);
    void OnCarouselItemMoved();

    // Handed out by reference, so a caller that needs the packs after this card changes its list
    // must take a copy.
    const std::vector<OfferedResourcePack>& AvailableRewardResources() const {
        return availableRewardResources_;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Remaining();
    void UpdateRemaining();
    void ShowIn(ItemWidget& widget, const OfferedResourcePack& pack);

    // Borrowed pointers, null until they are set; the card does not own these services.
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IInventory* inventory_ = nullptr;
    IOfferFacade* offerFacade_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    // Shared and const: the card helps keep the product alive but cannot change it.
    std::shared_ptr<const StoreProductConfig> productConfig_;
    std::vector<OfferedResourcePack> availableRewardResources_;
    // Declared last, so these two are destroyed first, before the packs and the product above
    // them.
    engine::ScopedSubscription itemMoved_;
    engine::ScopedSubscription purchased_;
};

}  // namespace game
