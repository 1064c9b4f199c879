#pragma once

#include <vector>

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "ui/core/Widget.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace game {

class ISandwichOfferFacade;
class IStoreFacade;
class IUiPool;
class RewardDialog;
class SandwichOfferElementWidget;

// The sandwich dialog's ladder: one pooled element per step, the current one marked. Its
// first opening for a kind in a window scrolls up from far below to the current step; later
// ones jump there. A bought step moves the mark on, and the ladder scrolls to the new step as
// the reward dialog starts to close.
class SandwichOfferLayoutWidget final : public Widget {
public:
    static constexpr float BOTTOM_POSITION = 10000.0F;

    engine::Ref<engine::ScrollRect> scrollRect;  // set in the template
    engine::AnimationCurve scrollToNextElementCurve;
    engine::AnimationCurve scrollFromBottomToTopCurve;
    float scrollFromBottomToTopDuration = 1.5F;

    static void Describe(engine::Schema<SandwichOfferLayoutWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructLayout(IUiPool& uiPool, IStoreFacade& storeFacade,
                         ISandwichOfferFacade& sandwichOfferFacade);

    engine::Task<void> Setup(OfferTypeId offerTypeId);
    OfferTypeId ShownOffer() const { return offerTypeId_; }
    const std::vector<SandwichOfferElementWidget*>& Elements() const { return elementWidgets_; }
    SandwichOfferElementWidget* CurrentElement() const { return currentElement_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnPurchased(StoreProductTypeId product);
    void ScrollToCurrent(bool instant, const engine::AnimationCurve& curve,
                         std::optional<float> duration);
    engine::Task<void> SubscribeToRewardDialog();

    IUiPool* uiPool_ = nullptr;
    IStoreFacade* store_ = nullptr;
    ISandwichOfferFacade* sandwich_ = nullptr;
    OfferTypeId offerTypeId_ = OfferTypeId::Unknown;
    std::vector<SandwichOfferElementWidget*> elementWidgets_;
    SandwichOfferElementWidget* currentElement_ = nullptr;
    RewardDialog* rewardDialog_ = nullptr;
    engine::ScopedSubscription purchased_;
    engine::ScopedSubscription rewardClosing_;
    int setupRun_ = 0;
};

}  // namespace game
