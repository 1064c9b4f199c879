/*
 * Builds offer entries from templates and animates the arrival of new ones. On awake a coroutine
 * makes the entries of the active expandable offers one after another, then places the flying icon
 * holder and may open the panel. Later offers come through ReceiveOffer, which uses the same
 * CreateButton and then flies a copy of the entry's visual in before the real entry shows.
 * offerButtons_ is shared by both paths and keeps them from making two entries of one type.
 * Loading a template suspends, so the coroutines check a lifetime watch before they touch the
 * widget again.
 */
#include "ui/hud/ExpandableOfferWidget.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/objectives/ITutorialEvents.h"
#include "foundation/contracts/shop/IExpandableOfferButton.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/EnumInfo.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/input/IInputService.h"

namespace game {

namespace {
constexpr const char* kLog = "[ExpandableOfferWidget] ";
}

void ExpandableOfferWidget::Describe(engine::Schema<ExpandableOfferWidget>& s) {
    s.Base<ExpandableWidget>();
    s.Field("shouldBeOpenedOnStart", &ExpandableOfferWidget::shouldBeOpenedOnStart);
    s.Field("content", &ExpandableOfferWidget::content);
    s.Field("flyingIconHolder", &ExpandableOfferWidget::flyingIconHolder);
    s.Field("flyingIconCanvasGroup", &ExpandableOfferWidget::flyingIconCanvasGroup);
    s.Field("flyToTarget", &ExpandableOfferWidget::flyToTarget);
    s.Field("fadeCurve", &ExpandableOfferWidget::fadeCurve);
    s.Field("fadeTime", &ExpandableOfferWidget::fadeTime);
    s.Field("flyTime", &ExpandableOfferWidget::flyTime);
    s.Field("startScale", &ExpandableOfferWidget::startScale);
    s.Field("fadeEndScale", &ExpandableOfferWidget::fadeEndScale);
    s.Field("midTimeScale", &ExpandableOfferWidget::midTimeScale);
    s.Field("endScale", &ExpandableOfferWidget::endScale);
    s.Field("jumpPower", &ExpandableOfferWidget::jumpPower);
    s.Field("jumpEase", &ExpandableOfferWidget::jumpEase);
}

void ExpandableOfferWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableOfferWidget::Construct);
}

void ExpandableOfferWidget::Construct(ITimeService& timeService, IConfigsService& configsService,
                                      IAssets& assets, IOfferFacade& offerFacade,
                                      IStoreFacade& storeFacade, ITutorialEvents& tutorialEvents,
                                      IInputService& input) {
    timeService_ = &timeService;
    configsService_ = &configsService;
    assets_ = &assets;
    offerFacade_ = &offerFacade;
    storeFacade_ = &storeFacade;
    tutorialEvents_ = &tutorialEvents;
    input_ = &input;
}

void ExpandableOfferWidget::OnAwake() {
    if (tutorialEvents_ != nullptr) {
        // Lasts as long as the widget, unlike the connection and purchase subscriptions, which end
        // at each disable.
        tutorialCompleted_ = engine::ScopedSubscription(
            tutorialEvents_->OnTutorialCompleted(), [this] { UpdateExpandableElementsViews(); });
    }
    if (offerFacade_ != nullptr) {
        // Forget lets the sequence run on by itself; OnAwake does not wait for the entries.
        StartSequence().Forget();
    }
}

engine::Task<void> ExpandableOfferWidget::StartSequence() {
    // Taken before the first suspension: the widget can be destroyed while a template loads, and
    // this would then dangle.
    const engine::LifetimeWatch alive = Watch();
    for (const OfferTypeId offerType : offerFacade_->GetActiveLimitedOffers()) {
        const auto config = configsService_->GetOfferConfigByType(offerType);
        // An offer received while an earlier entry was loading may already have its own by the
        // time the loop gets to it.
        if (config == nullptr || !config->isExpandableOffer || offerButtons_.contains(offerType)) {
            continue;
        }
        // Awaited one at a time, so entries are added in the order of the active list. The result
        // is ignored: a failed entry does not stop the ones after it.
        co_await CreateButton(*config);
        if (alive.Expired()) {
            co_return;
        }
    }
    // Done after the loop, so the views refresh once for the whole batch and the panel opens with
    // its entries in place.
    UpdateExpandableElementsViews();
    SetupFlyingIcon();
    if (shouldBeOpenedOnStart) {
        OpenWidget();
    }
}

engine::Task<IExpandableOfferButton*> ExpandableOfferWidget::CreateButton(
    const OfferConfig& config) {
    const OfferTypeId offerType = config.offerType;
    const std::string offerName = EnumText(offerType);
    const engine::LifetimeWatch alive = Watch();
    std::shared_ptr<const engine::Template> prefab;
    try {
        prefab = co_await assets_->LoadAsync<const engine::Template>(config.expandableOfferPrefab,
                                                                     IAssets::kCommonCategory);
    } catch (const std::exception& error) {
        engine::log::Error(std::string(kLog) + "The entry of the offer " + offerName +
                           " could not be loaded: " + error.what());
        co_return nullptr;
    }
    // A second request of the same kind may have finished first.
    if (alive.Expired() || offerButtons_.contains(offerType)) {
        co_return nullptr;
    }
    // A null template gives a null copy, which ends in the same error branch as a template that
    // lacks the components.
    engine::GameObject* copy =
        prefab != nullptr ? assets_->InstantiateCopy(*prefab, {std::nullopt, {}, content.Get()})
                          : nullptr;
    // The copy needs both interfaces: one takes the offer, the other lets the panel hold it as an
    // element.
    auto* button = copy != nullptr ? copy->GetComponent<IExpandableOfferButton>() : nullptr;
    auto* element = copy != nullptr ? copy->GetComponent<IExpandableElement>() : nullptr;
    if (button == nullptr || element == nullptr) {
        engine::log::Error(std::string(kLog) + "The template \"" + config.expandableOfferPrefab +
                           "\" of the offer " + offerName + " makes no ExpandableOfferButton");
        if (copy != nullptr) {
            // The copy already exists in the scene, so an unusable one is destroyed rather than
            // left among the entries.
            copy->Destroy();
        }
        co_return nullptr;
    }
    engine::Transform* placed = copy->transform();
    // Overrides any placement the template carried, so the entry starts at its parent's origin,
    // unrotated and at scale one.
    placed->SetLocalPosition(engine::Vector3::zero);
    placed->SetLocalRotation(engine::Quaternion::identity);
    placed->SetLocalScale(engine::Vector3::one);
    button->Setup(offerType);
    // No await lies between the duplicate check and this store, so of two overlapping loads of one
    // type only the first to finish adds an entry.
    offerButtons_[offerType] = button;
    Add(*element);
    co_return button;
}

void ExpandableOfferWidget::SetupFlyingIcon() {
    // Makes the holder the next sibling of the HUD dialog: with the HUD at index 2 it goes to 3.
    // The index is read after the reparenting, which may itself shift the siblings. Without a
    // holder or a HUD dialog the hierarchy stays as it is.
    engine::RectTransform* holder = flyingIconHolder.Get();
    IUIManager* manager = GetUIManager();
    Dialog* hud = manager != nullptr ? manager->GetDialog<GameplayDialog>() : nullptr;
    if (holder == nullptr || hud == nullptr) {
        return;
    }
    engine::Transform* hudTransform = hud->transform();
    holder->SetParent(hudTransform->Parent(), true);
    holder->SetSiblingIndex(hudTransform->SiblingIndex() + 1);
}

void ExpandableOfferWidget::ReceiveOffer(OfferTypeId offerTypeId) {
    ReceiveOfferAsync(offerTypeId).Forget();
}

engine::Task<void> ExpandableOfferWidget::ReceiveOfferAsync(OfferTypeId offerTypeId) {
    if (offerTypeId == OfferTypeId::Unknown || offerButtons_.contains(offerTypeId)) {
        co_return;
    }
    const auto config = configsService_->GetOfferConfigByType(offerTypeId);
    if (config == nullptr || !config->isExpandableOffer) {
        co_return;
    }
    const engine::LifetimeWatch alive = Watch();
    IExpandableOfferButton* button = co_await CreateButton(*config);
    // Null covers a failed load, an unsuitable template and an entry made in the meantime; none of
    // these gets a flight.
    if (button != nullptr && !alive.Expired()) {
        FlyIn(*button);
    }
}

void ExpandableOfferWidget::FlyIn(IExpandableOfferButton& button) {
    engine::RectTransform* holder = flyingIconHolder.Get();
    engine::CanvasGroup* group = flyingIconCanvasGroup.Get();
    // A cast across interfaces, which gives null when the two sit on different components of the
    // object. The entry then goes first without a flight.
    auto* element = dynamic_cast<IExpandableElement*>(&button);
    engine::Transform* buttonTransform = element != nullptr ? element->ElementTransform() : nullptr;
    if (holder == nullptr || group == nullptr || buttonTransform == nullptr) {
        button.SetAsFirstElement();
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    tweens.KillTarget(holder);
    tweens.KillTarget(group);
    group->SetAlpha(0.0f);
    // Runs backwards, so the indices still to visit stay right even if a destroyed child leaves
    // the list at once.
    for (int i = holder->ChildCount() - 1; i >= 0; --i) {
        holder->GetChild(i)->gameObject()->Destroy();
    }

    engine::GameObject* buttonObject = buttonTransform->gameObject();
    // The real entry stays hidden while its clone flies, so the picture is not seen twice; the
    // completion below shows it.
    buttonObject->SetActive(false);
    buttonTransform->SetAsFirstSibling();

    if (engine::GameObject* visual = button.VisualObject()) {
        engine::InstantiateOptions options;
        options.parent = holder;
        if (engine::GameObject* clone = engine::Instantiate(*visual, options)) {
            // Activated explicitly, since the visual it was cloned from may be inactive.
            clone->SetActive(true);
            clone->transform()->SetLocalPosition(engine::Vector3::zero);
            clone->transform()->SetLocalRotation(engine::Quaternion::identity);
            clone->transform()->SetLocalScale(engine::Vector3::one);
        }
    }
    holder->gameObject()->SetActive(true);
    holder->SetAnchoredPosition(engine::Vector2::zero);
    holder->SetLocalScale(engine::Vector3::one * startScale);

    engine::DoScale(*holder, fadeEndScale, fadeTime).SetEase(fadeCurve);
    engine::DoFade(*group, 1.0f, fadeTime);
    // The scale runs in three steps. With the default times of 1 and 0.75, halfFlight is 0.375:
    // the holder reaches fadeEndScale at 1, midTimeScale at 1.375 and endScale at 1.75.
    const float halfFlight = flyTime / 2.0f;
    engine::DoScale(*holder, midTimeScale, halfFlight).SetDelay(fadeTime);
    engine::DoScale(*holder, endScale, halfFlight).SetDelay(fadeTime + halfFlight);
    // Without a target from the scene the flight ends at the entry's parent. The position is read
    // once, so a target that moves later is not followed.
    const engine::Vector3 target =
        flyToTarget ? flyToTarget->Position() : buttonTransform->Parent()->Position();
    // The holder and the entry can be destroyed independently during the flight, so the completion
    // checks each before touching it. The entry's watch also guards the captured button reference.
    const engine::LifetimeWatch holderAlive = holder->Watch();
    const engine::LifetimeWatch buttonAlive = buttonObject->Watch();
    // A single jump that starts one frame's time after the fade. With the default times and a
    // frame of 0.016 it runs from 1.016 to 1.766, so it ends just after the last scale step.
    engine::DoJump(*holder, target, jumpPower, 1, flyTime)
        .SetDelay(fadeTime + engine::Time::DeltaTime())
        .SetEase(jumpEase)
        .OnComplete([holder, holderAlive, buttonObject, buttonAlive, &button] {
            if (!holderAlive.Expired()) {
                holder->gameObject()->SetActive(false);
            }
            if (!buttonAlive.Expired()) {
                buttonObject->SetActive(true);
                button.SetAsFirstElement();
            }
        });
}

void ExpandableOfferWidget::OnEnable() {
    ExpandableWidget::OnEnable();
    StartFolding(input_);
    if (timeService_ != nullptr) {
        connectionRefreshed_ =
            engine::ScopedSubscription(timeService_->OnConnectionStateRefresh(), [this] {
                // Acts only on a lost connection; showing the panel again is left to whoever
                // activates the object.
                if (!timeService_->HasConnection()) {
                    gameObject()->SetActive(false);
                }
            });
    }
    if (storeFacade_ != nullptr) {
        // The product is ignored, so a purchase of any kind folds the panel and then refreshes it.
        purchased_ = engine::ScopedSubscription(storeFacade_->Purchaser().OnPurchased(),
                                                [this](StoreProductTypeId) {
                                                    CloseWidget();
                                                    UpdateView();
                                                });
    }
}

void ExpandableOfferWidget::OnDisable() {
    StopFolding();
    // Dropped while disabled, so neither event reaches a hidden panel; OnEnable subscribes anew.
    connectionRefreshed_.Reset();
    purchased_.Reset();
    ExpandableWidget::OnDisable();
}

}  // namespace game
