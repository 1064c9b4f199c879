/*
 * Keeps a label floating over one resource pile and turns a tap on it into a rewarded
 * advertisement that, once watched, finishes the pile's action. Setup attaches the pile and picks
 * the reward or error content, Update follows the pile and tests taps, WatchAdvertisement asks the
 * tracker, and TakeResult applies the answer. The counter request_ ties an answer to the tap that
 * asked for it, while watching_ holds back further taps. Construct has to run before Setup, which
 * uses the services without a null check.
 */
#include "economy/ui/ResourcePileFloatingInfos.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/camera/Camera.h"
#include "engine/di/Instantiator.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "world/destructibles/ResourcePile.h"

namespace game {

namespace {

std::string PlusAmount(int amount) {
    return "+" + std::to_string(amount);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

}  // namespace

void ResourcePileFloatingInfos::Describe(engine::Schema<ResourcePileFloatingInfos>& s) {
    s.Field("collider", &ResourcePileFloatingInfos::collider);
    s.Field("canvasGroup", &ResourcePileFloatingInfos::canvasGroup);
    s.Field("rewardAmount", &ResourcePileFloatingInfos::rewardAmount);
    s.Field("resourceIcon", &ResourcePileFloatingInfos::resourceIcon);
    s.Field("rewardInfo", &ResourcePileFloatingInfos::rewardInfo);
    s.Field("errorInfo", &ResourcePileFloatingInfos::errorInfo);
}

void ResourcePileFloatingInfos::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ResourcePileFloatingInfos::Construct);
}

void ResourcePileFloatingInfos::Construct(IConfigsService& configsService,
                                          IWatchedAdsTrackService& watchedAds,
                                          IVantrelWrapper& sdk) {
    configsService_ = &configsService;
    watchedAds_ = &watchedAds;
    sdk_ = &sdk;
}

void ResourcePileFloatingInfos::Setup(ResourcePile& resourcePile) {
    // Runs before the new pile is stored, so an answer still due for the former pile cannot finish
    // this one.
    EndRequest();
    attachedParent_ = &resourcePile;
    if (engine::Text* amount = rewardAmount.Get()) {
        amount->SetText(PlusAmount(resourcePile.resourceRewardAmount));
    }
    if (const ResourceConfig* config = resourcePile.resourceConfig.Get()) {
        ShowSprite(resourceIcon.Get(), config->sprite);
    }
    // A fade-out still running would end by deactivating the object, so it is stopped before the
    // label is shown again.
    detachTween_.Kill();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        engine::DoFade(*group, 1.0F, kFadeDuration).SetEase(engine::Ease::InSine);
    }
    // The rotation is copied once per Setup; Update moves the label but does not turn it.
    if (const engine::Camera* camera = engine::Camera::Main()) {
        transform()->SetRotation(camera->transform()->Rotation());
    }
    SetupAdvertisement();
}

// Relies on Setup having just stored the pile. Availability is read here once, so the choice
// between reward and error content stands until the next Setup.
void ResourcePileFloatingInfos::SetupAdvertisement() {
    const bool available = sdk_->RewardedAvailable(ResourcePile::kRewardedPlacement);
    SetActive(rewardInfo, available);
    SetActive(errorInfo, !available);
    if (!available) {
        return;
    }
    const ResourcePile* pile = attachedParent_.Get();
    if (engine::Text* amount = rewardAmount.Get()) {
        amount->SetText(PlusAmount(pile->resourceRewardAmount));
    }
    const ResourceConfig* config = pile->resourceConfig.Get();
    const auto database = configsService_->Database();
    // A missing config, database or record all give null, and the sprite set by Setup then stays.
    const ResourceBaseConfig* shown = config != nullptr && database != nullptr
                                          ? database->FindResourceConfig(config->key)
                                          : nullptr;
    if (shown != nullptr) {
        ShowSprite(resourceIcon.Get(), shown->sprite);
    }
}

void ResourcePileFloatingInfos::Update() {
    ResourcePile* pile = attachedParent_.Get();
    // Detach clears the parent first, so a label that is fading out neither moves nor takes taps.
    if (pile == nullptr) {
        return;
    }
    transform()->SetPosition(pile->transform()->Position() + pile->floatingInfoOrigin);
    const engine::Camera* camera = engine::Camera::Main();
    const engine::BoxCollider* own = collider.Get();
    if (!engine::Input::PointerDown() || camera == nullptr || own == nullptr) {
        return;
    }
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0F});
    engine::RaycastHit hit;
    // The ray is tested against the label's own collider, not against the whole scene.
    if (own->Raycast(ray.Origin(), ray.Direction(), hit)) {
        WatchAdvertisement();
    }
}

// The debug panel's force switch is off in this build, so every request asks the tracker.
void ResourcePileFloatingInfos::WatchAdvertisement() {
    if (watching_) {
        return;
    }
    // Set before the call, so that an answer arriving inside ShowRewarded is not overwritten
    // afterwards.
    watching_ = true;
    // From 0, Setup makes the counter 1 and a tap sends request 2. If Detach then raises it to 3,
    // answer 2 no longer matches and is dropped.
    const int request = ++request_;
    watchedAds_->ShowRewarded(
        ResourcePile::kRewardedPlacement,
        [self = engine::Ref<ResourcePileFloatingInfos>(this), request](bool watched) {
            if (ResourcePileFloatingInfos* label = self.Get()) {
                label->TakeResult(request, watched);
            }
        });
}

void ResourcePileFloatingInfos::EndRequest() {
    ++request_;
    watching_ = false;
}

void ResourcePileFloatingInfos::TakeResult(int request, bool watched) {
    // A stale answer leaves before watching_ is touched, because that flag may already belong to a
    // newer request.
    if (request != request_) {
        return;
    }
    // Cleared for a failed advertisement too, which lets the player tap again.
    watching_ = false;
    ResourcePile* pile = attachedParent_.Get();
    if (!watched || pile == nullptr) {
        return;
    }
    // Listeners hear of the reward before the pile finishes its action.
    OnRewardWatched.Raise(true);
    pile->FinishAction();
}

void ResourcePileFloatingInfos::Detach() {
    EndRequest();
    attachedParent_ = nullptr;
    detachTween_.Kill();
    engine::CanvasGroup* group = canvasGroup.Get();
    // With no group to fade there is no completion to wait for, so the object is switched off at
    // once.
    if (group == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    // The tween is kept so that a Setup during the fade can stop it before its completion hides
    // the label.
    detachTween_ = engine::DoFade(*group, 0.0F, kFadeDuration)
                       .OnComplete([self = engine::Ref<ResourcePileFloatingInfos>(this)] {
                           if (ResourcePileFloatingInfos* label = self.Get()) {
                               label->gameObject()->SetActive(false);
                           }
                       });
}

}  // namespace game
