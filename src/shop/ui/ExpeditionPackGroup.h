#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace game {

class ExpeditionPackButton;
class HorizontalPagination;
class IConfigsService;
class IOfferFacade;
class IUiPool;
class OfferPurchasedWidget;

// The shop's expedition packs, one page per expedition offer, lowest zone first, paged
// sideways. Pages whose offer cannot be displayed stay inactive; the group hides while no page
// is shown and comes back when its page opens with a pack to offer. A bought pack's items are
// summed up in the purchased-offer widget.
class ExpeditionPackGroup final : public ShopDialogGroupWidget {
public:
    engine::Ref<HorizontalPagination> pagination;       // set in the layout
    engine::Ref<OfferPurchasedWidget> purchasedWidget;  // optional

    static void Describe(engine::Schema<ExpeditionPackGroup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGroup(IConfigsService& configsService, IUiPool& uiPool,
                        IOfferFacade& offerFacade);

    void UpdateView() override;
    engine::Task<void> Setup();

    const std::vector<ExpeditionPackButton*>& PackButtons() const { return packButtons_; }

protected:
    void OnEnable() override;

private:
    void OnPurchase(PurchaseResult result, const ExpeditionPackButton& page);
    bool AnyOfferDisplayable() const;
    void ReturnPages();

    IConfigsService* configs_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    std::vector<ExpeditionPackButton*> packButtons_;
    int build_ = 0;
    bool building_ = false;
};

}  // namespace game
