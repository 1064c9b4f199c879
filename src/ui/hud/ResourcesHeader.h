#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class CollectedResourceInfoWidget;
class GameObjectPool;
class IConfigsService;
class IResourceStock;
class ISceneService;

// The HUD's row of counters: the coin and gem counters and the most recently gained
// resources, newest first.
class ResourcesHeader : public engine::Component, public engine::IInjectable {
public:
    static constexpr int MAX_SHOWN_RESOURCES = 2;

    engine::Ref<engine::CanvasGroup> resourceInfoWidget;  // set in the template
    engine::Ref<engine::RectTransform> defaultResourceTransform;
    engine::Ref<GameObjectPool> collectedCurrencyPool;
    std::vector<std::string> ignoreResources;  // resource keys never shown
    engine::Ref<CollectedResourceInfoWidget> softCurrencyWidget;
    engine::Ref<CollectedResourceInfoWidget> hardCurrencyWidget;
    float prependResourceDuration = 0.25f;

    static void Describe(engine::Schema<ResourcesHeader>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IConfigsService& configsService,
                   IResourceStock& stock);

    // Binds the currency counters and shows the saved stock; the subscriptions last until the
    // next scene change starts.
    void Init();
    // Gives the resource a counter when it has none.
    void ShowResource(const std::string& key);
    // Both currency counters reread their amounts.
    void RefreshCurrencies();

    const std::vector<CollectedResourceInfoWidget*>& ResourceInfoWidgets() const {
        return resourceInfoWidgets_;
    }
    // The shown counter of the key, or none.
    CollectedResourceInfoWidget* FindWidget(const std::string& key) const;
    CollectedResourceInfoWidget* SoftCurrencyWidget() const;
    CollectedResourceInfoWidget* HardCurrencyWidget() const;
    engine::RectTransform* DefaultResourceTransform() const;
    engine::CanvasGroup* ResourceInfoWidget() const;
    float PrependResourceDuration() const { return prependResourceDuration; }

private:
    void UpdateCounter(const std::string& key, bool initial);
    bool IsIgnored(const std::string& key) const;
    void ShowCurrency(CollectedResourceInfoWidget& counter, const std::string& key);
    void Prepend(CollectedResourceInfoWidget& counter);
    void Reorder();
    void Unsubscribe();

    std::vector<CollectedResourceInfoWidget*> resourceInfoWidgets_;
    ISceneService* sceneService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IResourceStock* stock_ = nullptr;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription changed_;
};

}  // namespace game
