#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/economy/IResourcePileFloatingInfo.h"

namespace engine {
class CanvasGroup;
class BoxCollider;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class IVantrelWrapper;
class IWatchedAdsTrackService;
class ResourcePile;

// The world-space label over a hub's resource pile: it offers the pile's resources for a
// rewarded advertisement, asked for by a tap on the label. One request at a time; a failed or
// cancelled advertisement leaves the pile as it is.
class ResourcePileFloatingInfos final : public engine::Component,
                                        public engine::IInjectable,
                                        public IPoolable,
                                        public IResourcePileFloatingInfo {
public:
    static constexpr float kFadeDuration = 0.15F;

    // A box: the scene format reaches a collider only by its own kind.
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::GameObject> rewardInfo;
    engine::Ref<engine::GameObject> errorInfo;

    // Raised with true when an advertisement was watched and the pile given.
    engine::Event<bool> OnRewardWatched;

    static void Describe(engine::Schema<ResourcePileFloatingInfos>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IWatchedAdsTrackService& watchedAds,
                   IVantrelWrapper& sdk);

    void Setup(ResourcePile& resourcePile) override;
    void Detach() override;
    ResourcePile* AttachedParent() const { return attachedParent_.Get(); }

protected:
    void Update() override;

private:
    void SetupAdvertisement();
    void WatchAdvertisement();
    void TakeResult(int request, bool watched);
    // A new pile or a detach ends the request before it: its late answer rewards nothing.
    void EndRequest();

    IConfigsService* configsService_ = nullptr;
    IWatchedAdsTrackService* watchedAds_ = nullptr;
    IVantrelWrapper* sdk_ = nullptr;
    engine::Ref<ResourcePile> attachedParent_;
    engine::Tween detachTween_;
    bool watching_ = false;
    int request_ = 0;
};

}  // namespace game
