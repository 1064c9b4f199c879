#pragma once

#include <memory>
#include <vector>

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class IOfferServices;
class IUIManager;
class OfferPaginationWidget;
class OfferPurchaseButton;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// The combat-power packs not bought yet, one per page, under a header saying why the offer
// shows: materials short in the inventory, else combat power. It closes when its run ends.
class CombatPowerOfferDialog final : public OfferDialog {
public:
    using ProductPtr = std::shared_ptr<const StoreProductConfig>;

    static constexpr OfferTypeId kOffer{4};

    // Set in the template.
    engine::Ref<OfferPurchaseButton> purchaseButton;
    engine::Ref<OfferRewardsGridWidget> rewardGridWidget;
    engine::Ref<OfferPaginationWidget> paginationWidget;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> valueText;

    static void Describe(engine::Schema<CombatPowerOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCombatPower(IOfferServices& offers, ILocalizationService& localizationService,
                              IUIManager& uiManager);

    OfferTypeId OfferType() const override { return kOffer; }

    void Open(const std::vector<ProductPtr>& configs);
    void OnPageChanged(int pageIndex);
    // Closes once the offer's run is over.
    void Tick();

    const std::vector<ProductPtr>& Configs() const { return configs_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Tick(); }

private:
    void Setup(const ProductPtr& config);
    engine::Task<void> ShowRewards(ProductPtr config);

    IOfferServices* offers_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    std::vector<ProductPtr> configs_;
    engine::ScopedSubscription pageChanged_;
};

}  // namespace game
