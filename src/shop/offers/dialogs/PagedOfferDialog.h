#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class IOfferServices;
class OfferPaginationWidget;
class OfferPurchaseButton;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// An offer's packs, one per page: the buy button, sticker and reward grid follow the page, the
// value and price spring on a turn, and the dialog closes once the offer's run is over.
class PagedOfferDialog : public OfferDialog {
public:
    using ProductPtr = std::shared_ptr<const StoreProductConfig>;

    // Set in the template.
    engine::Ref<OfferPurchaseButton> purchaseButton;
    engine::Ref<OfferRewardsGridWidget> rewardGridWidget;
    engine::Ref<OfferPaginationWidget> paginationWidget;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<engine::Text> valueText;

    static void Describe(engine::Schema<PagedOfferDialog>& s);

    // An empty list is logged and opens nothing.
    void Open(const std::vector<ProductPtr>& configs);
    void OnPageChanged(int pageIndex);
    // Closes once the offer's run is over.
    void Tick();

    const std::vector<ProductPtr>& Configs() const { return configs_; }

protected:
    void ConstructPages(IOfferServices& offers) { offers_ = &offers; }
    // What a kind shows beside the page's pack.
    virtual void SetupPage(const ProductPtr&) {}
    // The kind's own parts, just before the dialog opens.
    virtual void BeforeOpenPages() {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Tick(); }

private:
    void Setup(const ProductPtr& config);
    engine::Task<void> ShowRewards(ProductPtr config);

    IOfferServices* offers_ = nullptr;
    std::vector<ProductPtr> configs_;
    engine::ScopedSubscription pageChanged_;
};

}  // namespace game
