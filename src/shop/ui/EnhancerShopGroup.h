#pragma once

#include <array>
#include <map>

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EnhancerPacksWidget;
class IConfigsService;
class IFeatureUnlocks;
class IOfferFacade;
class IStoreFacade;
class IUiPool;

// The shop's enhancer packs once the enhancer is unlocked: three columns (goods, premium,
// charms), each the next unbought pack of its offer, or "no more offers" when none of the
// three can be shown. The weekly reset rebuilds the columns while the group is open.
class EnhancerShopGroup final : public ShopDialogGroupWidget {
public:
    static constexpr std::array<OfferTypeId, 3> kColumns{
        OfferTypeId::EnhancerGoods, OfferTypeId::EnhancerPremium, OfferTypeId::EnhancerCharms};

    engine::Ref<engine::GameObject> noMoreOffers;  // set in the layout
    engine::Ref<engine::Transform> content;

    static void Describe(engine::Schema<EnhancerShopGroup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGroup(IUiPool& uiPool, IConfigsService& configsService, IStoreFacade& storeFacade,
                        IOfferFacade& offerFacade, IFeatureUnlocks& featureUnlocks);

    void Setup();
    void Cleanup();
    void CheckAvailability();
    void UpdateView() override;

    const std::map<OfferTypeId, EnhancerPacksWidget*>& PackWidgets() const { return packWidgets_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> ColumnRoutine(OfferTypeId type, int build);

    IUiPool* uiPool_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IStoreFacade* store_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    IFeatureUnlocks* unlocks_ = nullptr;
    std::map<OfferTypeId, EnhancerPacksWidget*> packWidgets_;
    int build_ = 0;
    engine::ScopedSubscription weeklyReset_;
};

}  // namespace game
