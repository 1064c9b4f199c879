#pragma once

#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/frame/IUpdatable.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class Text;
}  // namespace engine

namespace game {

class BossOfferPurchaseButton;
class ILocalizationService;
class IOfferServices;
class IStoreFacade;
class IUpdateService;
class OfferPurchaseLimitWidget;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// Boss tokens for money, a few times a day: while purchases are left the counter shows, once
// they are used up the time to the store's next daily reset shows and the button refuses.
class BossTokenOfferDialog final : public OfferDialog, public IUpdatable {
public:
    // Fewer rewards than this sit in three columns, more in four.
    static constexpr int kFourColumnRewards = 7;

    engine::Ref<OfferPurchaseLimitWidget> purchaseLimitWidget;  // set in the template
    engine::Ref<OfferRewardsGridWidget> rewardGridWidget;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<BossOfferPurchaseButton> purchaseButton;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> availableAmountText;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;

    static void Describe(engine::Schema<BossTokenOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructBossToken(IOfferServices& offers, IStoreFacade& storeFacade,
                            ILocalizationService& localizationService,
                            IUpdateService& updateService);

    OfferTypeId OfferType() const override { return OfferTypeId::BossToken; }

    using Dialog::Open;
    void Open(std::shared_ptr<const StoreProductConfig> config);
    void Tick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IOfferServices* offers_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUpdateService* updateService_ = nullptr;
    bool registered_ = false;
};

}  // namespace game
