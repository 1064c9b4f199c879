#pragma once

#include <array>
#include <map>

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class HorizontalPagination;
class IConfigsService;
class ILocalizationService;
class IOfferFacade;
class IOfferServices;
class IStoreFacade;
class ITimeService;
class IUiPool;
class WeeklyOfferPack;

// The shop's weekly packs, paged sideways: scrap, great equipment, powerful equipment and perk
// boosters, each while it is below its weekly limit. Rebuilt on every enabling, every purchase
// and every weekly reset; a panel says when none is left, a timer counts to the next reset.
class WeeklyOfferGroup final : public ShopDialogGroupWidget {
public:
    static constexpr std::array<OfferTypeId, 4> kPackOrder{
        OfferTypeId::ScrapPack, OfferTypeId::GreatEquipmentPack, OfferTypeId::PowerfulEquipmentPack,
        OfferTypeId::PerkBoosterPack};

    engine::Ref<engine::Text> refreshTimerText;  // set in the layout
    engine::Ref<HorizontalPagination> pagination;
    engine::Ref<engine::GameObject> noMoreOffersObject;

    static void Describe(engine::Schema<WeeklyOfferGroup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGroup(IConfigsService& configsService, IStoreFacade& storeFacade,
                        ITimeService& timeService, ILocalizationService& localizationService,
                        IOfferFacade& offerFacade, IOfferServices& offerServices, IUiPool& uiPool);

    engine::Task<void> Setup();
    void ResetWeeklyOffers();
    void OnPurchase(PurchaseResult result);
    void UpdateTimerText();
    void Process() override;

    const std::map<StoreProductTypeId, WeeklyOfferPack*>& OfferPacks() const { return offerPacks_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> EnableRoutine();
    // False when a later rebuild started meanwhile.
    engine::Task<bool> AddOffer(OfferTypeId type, int build);
    void Cleanup();

    IConfigsService* configs_ = nullptr;
    IStoreFacade* store_ = nullptr;
    ITimeService* time_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    IOfferServices* offerServices_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    std::map<StoreProductTypeId, WeeklyOfferPack*> offerPacks_;
    // Each rebuild's number: one that a later rebuild overtook stops.
    int build_ = 0;
    engine::ScopedSubscription weeklyReset_;
};

}  // namespace game
