#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "expeditions/map/ExpeditionMapLayout.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/contracts/world/MapType.h"
#include "ui/core/Dialog.h"

namespace game {

class CombatPowerWidget;
class ExpeditionMapHubWidget;
class ExpeditionMapZoneWidget;
class IConfigsService;
class IExpeditionMapHubPool;
class IExpeditionMapZoneWidgetPool;
class ILoadExpeditionStateEntry;
class IInventory;
class ILoadingCurtain;
class ISceneService;
class ITimeService;
class IZonesFacade;

// The full-screen expedition map: every map's hub and zones bottom to top, the gas counter,
// and the transitions that leave it (pan and zoom to the node, the curtain's cut-out, then the
// run or the hub). Time is paused while it is open.
class ExpeditionMapDialog final : public Dialog {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> infoWidgetsHolder;
    engine::Ref<engine::Text> currentGasText;
    engine::Ref<CombatPowerWidget> combatPowerWidget;
    float topGapHeight = 0.0F;
    float cameraPanDuration = 1.4F;
    float cutoutCloseDelay = 0.2F;
    float scrollDuration = 1.0F;

    engine::Event<> OnLevelLoadingStarted;

    static void Describe(engine::Schema<ExpeditionMapDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    void Construct(IInventory& inventory, ITimeService& timeService, IConfigsService& configs,
                   ISceneService& sceneService, ILoadingCurtain& curtain,
                   ILoadExpeditionStateEntry& stateEntry, IZonesFacade& zonesFacade,
                   IExpeditionMapZoneWidgetPool& zonePool, IExpeditionMapHubPool& hubPool);

    // A missing node logs and changes nothing.
    void ScrollTo(ExpeditionZoneName zoneName);
    // A smooth scroll; `onEnd` hears the node once reached, or null when it cannot be reached
    // (no node, no content, the scroll cut short), so a caller waiting on it is never left.
    void ScrollTo(ExpeditionZoneName zoneName, std::function<void(ExpeditionMapZoneWidget*)> onEnd);
    void ScrollTo(MapType mapType);
    ExpeditionMapZoneWidget* GetZoneWidget(ExpeditionZoneName zoneName);
    // The gas was spent by the level card. A missing node zooms on the centre and still enters.
    void StartLoadExpeditionSequence(ExpeditionZoneName zoneName, int levelIndex);
    void PlayExpeditionStartAnimation(ExpeditionZoneName zoneName, std::function<void()> onEnd);
    void StartLoadHubSequence(ExpeditionMapHubWidget& hubWidget);

    bool IsInitialized() const { return isInitialized_; }
    engine::Transform* InfoWidgetsHolder() const;
    const std::vector<engine::Ref<ExpeditionMapZoneWidget>>& ZoneWidgets() const {
        return zoneWidgets_;
    }
    const std::vector<engine::Ref<ExpeditionMapHubWidget>>& HubWidgets() const {
        return hubWidgets_;
    }
    float ContentY() const;

    void OnDestruct() override;

protected:
    void BeforeOpen() override;
    void BeforeClose() override;

private:
    engine::Task<void> Initialize();
    std::vector<ExpeditionMapLayout::Map> LayoutMaps();
    void SetContentY(float y);
    void RefreshGasText();
    void PlayZoomAnimation(engine::Vector3 position, std::function<void()> onCompleted);
    void HideCloseButton();
    engine::Vector3 ZoomPointOf(ExpeditionZoneName zoneName);

    IInventory* inventory_ = nullptr;
    ITimeService* timeService_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ILoadingCurtain* curtain_ = nullptr;
    ILoadExpeditionStateEntry* stateEntry_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    IExpeditionMapZoneWidgetPool* zonePool_ = nullptr;
    IExpeditionMapHubPool* hubPool_ = nullptr;
    bool isInitialized_ = false;
    bool initializing_ = false;
    std::vector<engine::Ref<ExpeditionMapHubWidget>> hubWidgets_;
    std::vector<engine::Ref<ExpeditionMapZoneWidget>> zoneWidgets_;
    engine::ScopedSubscription inventoryChanged_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
