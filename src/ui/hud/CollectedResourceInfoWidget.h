#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class IConfigsService;
class IResourceStock;
class IShopManager;
struct CounterTapDialogs;
class ITimeService;
class IUIManager;
class MapTypeProvider;
class ResourceConfig;

// One counter of the HUD header: it follows one resource of the stock, pulses when the amount
// grows or stays, and shakes gently when it drops. Tapped in a hub or the tutorial zone while
// the shop is available, coins and gems open the shop on their group and any other resource
// the inventory on it.
class CollectedResourceInfoWidget : public ResourceInfoWidget {
public:
    engine::Ref<engine::RectTransform> rectTransform;  // set in the template
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> plusSymbol;

    static void Describe(engine::Schema<CollectedResourceInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IResourceStock& stock,
                   MapTypeProvider& mapTypeProvider, ITimeService& timeService,
                   IShopManager& shopManager, IUIManager& uiManager,
                   const CounterTapDialogs& tapDialogs);

    const std::string& Key() const { return key_; }
    // A key that is not a plain resource is logged and leaves the counter unbound.
    void Init(const std::string& key, bool playAppearAnimation);
    // Counts to the stock's amount; an unbound counter ignores it.
    void ForceUpdateResourceAmount();
    void RefreshPlusIcon();
    void PlayPulseAnimation();
    // Fades out over the duration, then deactivates, which hands it back to its pool.
    void PlayDisappearAnimation(float duration);
    // In hubs and the tutorial zone.
    bool IsInteractable() const;
    // Nothing happens at all while the shop is unavailable or the server time is unknown.
    void ClickPerformed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleResourceChanged(const std::string& key);
    void PlayReducedAnimation();
    void PlayAppearAnimation();
    void OpenTapDialog();
    engine::Transform* Animated() const;

    std::string key_;
    int cachedAmount_ = 0;
    const ResourceConfig* resourceConfig_ = nullptr;
    engine::Tween fadeTween_;
    IConfigsService* configsService_ = nullptr;
    IResourceStock* stock_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    ITimeService* timeService_ = nullptr;
    IShopManager* shopManager_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    const CounterTapDialogs* tapDialogs_ = nullptr;
    engine::ScopedSubscription changed_;
};

}  // namespace game
