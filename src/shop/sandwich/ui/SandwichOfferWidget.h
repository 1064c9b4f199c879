#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Button;
class ILocalizationService;
class IOfferFacade;
class ISandwichOfferFacade;
class IStoreFacade;
class ProgressBar;
class SandwichOfferPreviewAutoScrollWidget;

// The sandwich offer's card on the shop's special page: the window's timer, the bought share of
// the ladder and a carousel of the steps left; its button shows the offer.
class SandwichOfferWidget final : public Widget {
public:
    bool autoSetup = false;  // set in the template
    OfferTypeId offerTypeId = OfferTypeId::Unknown;
    engine::Ref<Button> showOfferButton;
    engine::Ref<engine::Text> timerText;
    engine::Ref<SandwichOfferPreviewAutoScrollWidget> elementsPreviewWidget;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressBarText;

    static void Describe(engine::Schema<SandwichOfferWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(IOfferFacade& offerFacade, IStoreFacade& storeFacade,
                       ISandwichOfferFacade& sandwichOfferFacade,
                       ILocalizationService& localizationService);

    // Unknown is refused, logged.
    void Setup(OfferTypeId kind);
    OfferTypeId GetOfferTypeId() const { return offerTypeId; }
    OfferTypeId Offer() const { return offerTypeId; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateTimer();
    void OnPurchased(StoreProductTypeId product);

    IOfferFacade* offers_ = nullptr;
    IStoreFacade* store_ = nullptr;
    ISandwichOfferFacade* sandwich_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    engine::ScopedSubscription purchased_;
    engine::ScopedSubscription clicked_;
};

}  // namespace game
