#pragma once

#include <map>

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "ui/hud/ExpandableWidget.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

class IAssets;
class IConfigsService;
class IExpandableOfferButton;
class IOfferFacade;
class IStoreFacade;
class ITimeService;
class ITutorialEvents;
class OfferConfig;

// The HUD's offer panel: one entry per running limited offer marked expandable, made from the
// offer's template. A newly received offer's picture flies into the panel and its entry sorts
// first. It folds on any stick move, dialog close or purchase, and hides without a connection.
class ExpandableOfferWidget : public ExpandableWidget {
public:
    bool shouldBeOpenedOnStart = false;  // set in the scene
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> flyingIconHolder;
    engine::Ref<engine::CanvasGroup> flyingIconCanvasGroup;
    engine::Ref<engine::RectTransform> flyToTarget;
    engine::AnimationCurve fadeCurve;
    float fadeTime = 1.0f;
    float flyTime = 0.75f;
    float startScale = 1.0f;
    float fadeEndScale = 1.0f;
    float midTimeScale = 1.5f;
    float endScale = 0.5f;
    float jumpPower = 3.0f;
    engine::Ease jumpEase = engine::Ease::Flash;

    static void Describe(engine::Schema<ExpandableOfferWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, IConfigsService& configsService, IAssets& assets,
                   IOfferFacade& offerFacade, IStoreFacade& storeFacade,
                   ITutorialEvents& tutorialEvents, IInputService& input);

    // Adds an entry for a newly shown offer and flies its picture in; nothing for Unknown, a
    // kind that has an entry or one not marked expandable.
    void ReceiveOffer(OfferTypeId offerTypeId);
    const std::map<OfferTypeId, IExpandableOfferButton*>& OfferButtons() const {
        return offerButtons_;
    }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AfterDialogClosed() override { UpdateView(); }

private:
    engine::Task<void> StartSequence();
    engine::Task<void> ReceiveOfferAsync(OfferTypeId offerTypeId);
    // The entry of the offer, made, set up and added; none (logged) when it cannot be made.
    engine::Task<IExpandableOfferButton*> CreateButton(const OfferConfig& config);
    void SetupFlyingIcon();
    void FlyIn(IExpandableOfferButton& button);

    ITimeService* timeService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IAssets* assets_ = nullptr;
    IOfferFacade* offerFacade_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    ITutorialEvents* tutorialEvents_ = nullptr;
    IInputService* input_ = nullptr;
    std::map<OfferTypeId, IExpandableOfferButton*> offerButtons_;
    engine::ScopedSubscription tutorialCompleted_;
    engine::ScopedSubscription connectionRefreshed_;
    engine::ScopedSubscription purchased_;
};

}  // namespace game
