#pragma once

#include <climits>

#include "config/remote/OfferTypeId.h"
#include "engine/format/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/shop/IExpandableOfferButton.h"
#include "foundation/frame/IUpdatable.h"
#include "ui/hud/ExpandableElementButton.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class IOfferFacade;
class IOfferServices;
class OfferStickerWidget;
class OfferTimerWidget;

// The HUD offer panel's entry for one running limited offer: its timer and sticker, sorted by
// the whole minutes left (a newly received offer first until the entry is disabled), with an
// expiry label in the offer's last two hours. A tap presents the offer.
class ExpandableOfferButton : public ExpandableElementButton,
                              public IExpandableOfferButton,
                              public IUpdatable {
public:
    static constexpr int FIRST_ELEMENT_PRIORITY = INT_MIN + 1;
    static constexpr double kExpireLabelSeconds = 2.0 * 3600.0;
    static constexpr float kLabelFadeSeconds = 0.25F;

    engine::Ref<OfferTimerWidget> timerWidget;  // set in the template
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<engine::CanvasGroup> expireLabel;
    engine::Ref<engine::GameObject> visualObject;

    static void Describe(engine::Schema<ExpandableOfferButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IOfferFacade& offerFacade, IOfferServices& offerServices);

    void Setup(OfferTypeId offerType) override;
    void SetAsFirstElement() override;
    engine::GameObject* VisualObject() const override { return visualObject.Get(); }
    OfferTypeId OfferType() const { return offerTypeId_; }

    void ClickPerformed() override;
    void OnOpen() override;
    void OnClose() override;
    void Tick() override { RefreshOffer(); }
    virtual bool ShouldShowExpireLabel() const;

    // The priority plus the minutes, kept within the int range either way.
    static int OrderFor(int priority, engine::TimeSpan timeLeft);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The panel's own refresh of its entries leaves this one alone; it refreshes itself on
    // set-up and every tick.
    void RefreshOffer();
    void FadeLabel(float alpha);

    IOfferFacade* offerFacade_ = nullptr;
    IOfferServices* offerServices_ = nullptr;
    OfferTypeId offerTypeId_ = OfferTypeId::Unknown;
    int priorityOrder_ = 0;
    engine::Tween labelFade_;
};

}  // namespace game
