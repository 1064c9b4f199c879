/*
 * Runs the expedition map: it builds hub and zone nodes from the configs, places them by a
 * computed layout, scrolls to them and plays the zoom that leads into a level or a hub. Injection
 * starts a single asynchronous build, so the dialog can open before its nodes exist, and lookups
 * have to cope with a missing one. Opening pauses the game; closing, destruction or the start of a
 * scene change resumes it. The start sequences share one path: the close button is hidden, the
 * zoom plays, and the curtain receives the callback that does the actual entering.
 */
#include "expeditions/map/ExpeditionMapDialog.h"

#include <memory>
#include <string>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/MapConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/CombatPowerWidget.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "expeditions/map/IExpeditionMapNodePools.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "foundation/states/ILoadExpeditionStateEntry.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"

namespace game {
namespace {

constexpr float kWidgetSide = ExpeditionMapLayout::kWidgetSize;
constexpr const char* kGasKey = "Gas";

}  // namespace

void ExpeditionMapDialog::Describe(engine::Schema<ExpeditionMapDialog>& s) {
    // For a member inherited from a base, the address has the base's member-pointer type; the cast
    // gives Field one typed for this class, like the others.
    s.Field("closeButton", static_cast<engine::Ref<Button> ExpeditionMapDialog::*>(
                               &ExpeditionMapDialog::closeButton));
    s.Field("scrollRect", &ExpeditionMapDialog::scrollRect);
    s.Field("content", &ExpeditionMapDialog::content);
    s.Field("infoWidgetsHolder", &ExpeditionMapDialog::infoWidgetsHolder);
    s.Field("currentGasText", &ExpeditionMapDialog::currentGasText);
    s.Field("combatPowerWidget", &ExpeditionMapDialog::combatPowerWidget);
    s.Field("topGapHeight", &ExpeditionMapDialog::topGapHeight);
    s.Field("cameraPanDuration", &ExpeditionMapDialog::cameraPanDuration);
    s.Field("cutoutCloseDelay", &ExpeditionMapDialog::cutoutCloseDelay);
    s.Field("scrollDuration", &ExpeditionMapDialog::scrollDuration);
}

void ExpeditionMapDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionMapDialog::Construct);
}

void ExpeditionMapDialog::Construct(IInventory& inventory, ITimeService& timeService,
                                    IConfigsService& configs, ISceneService& sceneService,
                                    ILoadingCurtain& curtain, ILoadExpeditionStateEntry& stateEntry,
                                    IZonesFacade& zonesFacade,
                                    IExpeditionMapZoneWidgetPool& zonePool,
                                    IExpeditionMapHubPool& hubPool) {
    inventory_ = &inventory;
    timeService_ = &timeService;
    configs_ = &configs;
    curtain_ = &curtain;
    stateEntry_ = &stateEntry;
    zonesFacade_ = &zonesFacade;
    zonePool_ = &zonePool;
    hubPool_ = &hubPool;
    inventoryChanged_ =
        engine::ScopedSubscription(inventory.OnAnyResourceChanged(), [this] { RefreshGasText(); });
    // A scene change stops the gas refreshes and resumes the game without waiting for the dialog
    // to be closed.
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        inventoryChanged_.Reset();
        sceneChangeStarted_.Reset();
        timeService_->ResumeGame(0.0F);
    });
    // Started last, because the build reads the configs and both pools, which have to be stored by
    // then.
    Initialize().Forget();
}

// Without a holder the dialog's own transform serves, so info widgets still get a parent.
engine::Transform* ExpeditionMapDialog::InfoWidgetsHolder() const {
    if (engine::RectTransform* holder = infoWidgetsHolder.Get()) {
        return holder;
    }
    return transform();
}

std::vector<ExpeditionMapLayout::Map> ExpeditionMapDialog::LayoutMaps() {
    std::vector<ExpeditionMapLayout::Map> maps;
    for (const auto& config : configs_->GetAllMapConfigs()) {
        // A null config still adds an empty map, which keeps indexes in step with
        // GetAllMapConfigs. If a null at index 1 were dropped, the map at index 2 would be laid
        // out as 1, and Initialize would give its hub the wrong config.
        ExpeditionMapLayout::Map map;
        if (config != nullptr) {
            map.displayInSelection = config->displayInSelection;
            map.offsetYInMap = config->offsetYInMap;
            for (const auto& zoneRef : config->expeditionZones) {
                const ExpeditionZoneConfigEditor* zone = zoneRef.Get();
                if (zone == nullptr) {
                    engine::log::Error("[ExpeditionMapDialog] The map " +
                                       EnumText(config->mapType) + " names the unknown zone \"" +
                                       zoneRef.Key() + "\": skipped");
                    // Only the unknown zone is left out; the map's other zones are kept in their
                    // order.
                    continue;
                }
                map.zones.push_back({zone->ZoneName, zone->CanBeUnlocked});
            }
        }
        maps.push_back(std::move(map));
    }
    return maps;
}

// Once per dialog object, after the scene is ready; one node at a time, so they come in order.
engine::Task<void> ExpeditionMapDialog::Initialize() {
    // Two flags are needed because the build suspends: initializing_ covers the time between its
    // awaits and isInitialized_ the finished state, so a second call returns at once in either
    // phase.
    if (isInitialized_ || initializing_) {
        co_return;
    }
    initializing_ = true;
    const engine::LifetimeWatch alive = Watch();
    co_await engine::WaitUntil([] { return Scene::IsReady(); });
    if (alive.Expired()) {
        co_return;
    }
    // Positions and height are computed in full before the first node is taken, so the content has
    // its final size while the nodes are still coming in.
    const ExpeditionMapLayout layout = ExpeditionMapLayout::Of(LayoutMaps());
    if (engine::RectTransform* rect = content.Get()) {
        rect->SetSizeDelta({rect->SizeDelta().x, layout.contentHeight});
    }
    const auto& configs = configs_->GetAllMapConfigs();
    IUIManager* uiManager = GetUIManager();
    const engine::Vector2 size{kWidgetSide, kWidgetSide};
    for (const ExpeditionMapLayout::HubNode& node : layout.hubs) {
        // The dialog may be destroyed during each Take, so the lifetime is tested before members
        // are used. A null from the pool costs only this node, and the build goes on.
        ExpeditionMapHubWidget* hub = co_await hubPool_->Take();
        if (alive.Expired()) {
            co_return;
        }
        if (hub == nullptr) {
            continue;
        }
        hub->transform()->SetParent(content ? content.Get() : transform(), false);
        if (uiManager != nullptr) {
            hub->Init(this, *uiManager);
        }
        hubWidgets_.emplace_back(hub);
        // node.mapIndex counts in the list that LayoutMaps walked, so the lookup relies on both
        // using GetAllMapConfigs in the same order.
        hub->Setup(configs[static_cast<std::size_t>(node.mapIndex)], node.position, size);
    }
    for (const ExpeditionMapLayout::ZoneNode& node : layout.zones) {
        ExpeditionMapZoneWidget* zone = co_await zonePool_->Take();
        if (alive.Expired()) {
            co_return;
        }
        if (zone == nullptr) {
            continue;
        }
        zone->transform()->SetParent(content ? content.Get() : transform(), false);
        if (uiManager != nullptr) {
            zone->Init(this, *uiManager);
        }
        // Listed as soon as it's taken, so GetZoneWidget can find the early nodes while later ones
        // are still being built.
        zoneWidgets_.emplace_back(zone);
        zone->Setup(node.zone, node.position, size);
    }
    initializing_ = false;
    // Set only after the last node is placed; BeforeOpen tests it before it looks for the next
    // zone, so an early opening doesn't log a missing node.
    isInitialized_ = true;
}

// Gives 0 without a content, which a caller can't tell from a content that stands at 0.
float ExpeditionMapDialog::ContentY() const {
    const engine::RectTransform* rect = content.Get();
    return rect != nullptr ? rect->AnchoredPosition().y : 0.0F;
}

void ExpeditionMapDialog::SetContentY(float y) {
    if (engine::RectTransform* rect = content.Get()) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

// Runs on opening and on a change of any resource, not just gas. A missing gas record counts as 0,
// so with a limit of 20 the text reads "0 / 20".
void ExpeditionMapDialog::RefreshGasText() {
    engine::Text* text = currentGasText.Get();
    if (text == nullptr || inventory_ == nullptr) {
        return;
    }
    const Resource* gas = inventory_->GetResource(kGasKey);
    text->SetText(std::to_string(gas != nullptr ? gas->Amount() : 0) + " / " +
                  std::to_string(configs_->RemoteGameConfig().gasResourceLimit));
}

void ExpeditionMapDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // Has to be matched by a resume, which is why BeforeClose, OnDestruct and the scene change
    // handler each make one.
    timeService_->PauseGame(0.0F);
    if (CombatPowerWidget* combatPower = combatPowerWidget.Get()) {
        combatPower->Refresh();
    }
    RefreshGasText();
    // The nodes are built once and reused, so what changed since the last opening, such as a newly
    // unlocked zone, is redrawn here.
    for (const engine::Ref<ExpeditionMapZoneWidget>& zone : zoneWidgets_) {
        if (zone) {
            zone->RefreshVisuals();
        }
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // The bottom is the fallback position. It's set first, so the jump to the next zone
        // further down can override it.
        scroll->SetVerticalNormalizedPosition(0.0F);
        if (engine::RectTransform* viewport = scroll->viewport.Get()) {
            // The gap goes in negated, because a negative top offset lowers the edge: a gap of 120
            // puts the viewport's top 120 below its anchor.
            viewport->SetOffsetMax({viewport->OffsetMax().x, -topGapHeight});
        }
    }
    // Without a node of the zone to play (not built yet) the map stays at the bottom.
    if (ExpeditionMapZoneWidget* next = nullptr;
        isInitialized_ &&
        (next = GetZoneWidget(zonesFacade_->GetNextToPlayZoneName())) != nullptr) {
        SetContentY(ExpeditionMapLayout::ContentYFor(
            ExpeditionMapLayout::kOpenJumpOffset, next->GetRectTransform()->AnchoredPosition().y));
    }
}

void ExpeditionMapDialog::BeforeClose() {
    Dialog::BeforeClose();
    timeService_->ResumeGame(0.0F);
    // The nodes outlive the closing, so their info widgets are taken off here and don't linger
    // until the next opening.
    for (const engine::Ref<ExpeditionMapZoneWidget>& zone : zoneWidgets_) {
        if (zone) {
            zone->RemoveAttachedInfoWidget();
        }
    }
    for (const engine::Ref<ExpeditionMapHubWidget>& hub : hubWidgets_) {
        if (hub) {
            hub->RemoveAttachedInfoWidget();
        }
    }
}

void ExpeditionMapDialog::OnDestruct() {
    // A dialog destroyed while open would otherwise leave the game paused. The pointer is null if
    // the dialog was never injected.
    if (timeService_ != nullptr) {
        timeService_->ResumeGame(0.0F);
    }
    Dialog::OnDestruct();
}

// Returns null, after logging, for a zone without a node, which includes a zone whose node isn't
// built yet; callers must test the result.
ExpeditionMapZoneWidget* ExpeditionMapDialog::GetZoneWidget(ExpeditionZoneName zoneName) {
    for (const engine::Ref<ExpeditionMapZoneWidget>& zone : zoneWidgets_) {
        if (zone && zone->ZoneName() == zoneName) {
            return zone.Get();
        }
    }
    engine::log::Error("[ExpeditionMapDialog] No node of zone " + EnumText(zoneName));
    return nullptr;
}

void ExpeditionMapDialog::ScrollTo(ExpeditionZoneName zoneName) {
    ExpeditionMapZoneWidget* zone = GetZoneWidget(zoneName);
    if (zone == nullptr) {
        return;
    }
    // Jumps straight there without a tween, then flashes the node.
    SetContentY(ExpeditionMapLayout::ContentYFor(ExpeditionMapLayout::kZoneScrollOffset,
                                                 zone->GetRectTransform()->AnchoredPosition().y));
    zone->Flash();
}

void ExpeditionMapDialog::ScrollTo(ExpeditionZoneName zoneName,
                                   std::function<void(ExpeditionMapZoneWidget*)> onEnd) {
    // The end callback gets the node when the scroll completes, and null when it can't start or is
    // cut short, so a caller waiting on it isn't left hanging.
    ExpeditionMapZoneWidget* zone = GetZoneWidget(zoneName);
    engine::RectTransform* rect = content.Get();
    if (zone == nullptr || rect == nullptr) {
        engine::log::Error("[ExpeditionMapDialog] Cannot scroll to zone " +
                           std::to_string(static_cast<int>(zoneName)) +
                           (zone == nullptr ? ": no node" : ": no content"));
        if (onEnd) {
            onEnd(nullptr);
        }
        return;
    }
    const float y = ExpeditionMapLayout::ContentYFor(
        ExpeditionMapLayout::kZoneScrollOffset, zone->GetRectTransform()->AnchoredPosition().y);
    // Ends a scroll still under way, whose caller then gets null through OnKill. Otherwise two
    // tweens would pull the same content towards different places.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rect));
    // Shared by both handlers below. std::exchange takes the callback out as it's used, so
    // whichever handler comes first calls it and the other finds nothing; a tween that completes
    // and is then killed would otherwise report twice, first the node and then null.
    auto done = std::make_shared<std::function<void(ExpeditionMapZoneWidget*)>>(std::move(onEnd));
    engine::DoAnchorPosY(*rect, y, scrollDuration)
        .SetUpdate(true)
        .SetLink(Watch())
        .OnComplete([target = engine::Ref<ExpeditionMapZoneWidget>(zone), done] {
            if (auto end = std::exchange(*done, nullptr)) {
                end(target.Get());
            }
        })
        .OnKill([done] {
            if (auto end = std::exchange(*done, nullptr)) {
                end(nullptr);
            }
        });
}

// Finds the hub by its map type and jumps to the first match. A miss is silent here, while a
// missing zone is logged.
void ExpeditionMapDialog::ScrollTo(MapType mapType) {
    for (const engine::Ref<ExpeditionMapHubWidget>& hub : hubWidgets_) {
        if (hub && hub->GetMapConfig() && hub->GetMapConfig()->mapType == mapType) {
            SetContentY(
                ExpeditionMapLayout::ContentYFor(ExpeditionMapLayout::kHubScrollOffset,
                                                 hub->GetRectTransform()->AnchoredPosition().y));
            hub->Flash();
            return;
        }
    }
}

void ExpeditionMapDialog::HideCloseButton() {
    if (Button* close = closeButton.Get()) {
        close->gameObject()->SetActive(false);
    }
}

// Without a node the dialog's own position is used; PlayZoomAnimation then finds no distance to
// the centre, so the map scales without moving.
engine::Vector3 ExpeditionMapDialog::ZoomPointOf(ExpeditionZoneName zoneName) {
    ExpeditionMapZoneWidget* zone = GetZoneWidget(zoneName);
    return zone != nullptr ? zone->AttachedWidgetPosition() : transform()->Position();
}

// The chosen point moves to where the dialog's centre was while the map grows past the
// screen; the curtain's cut-out closes as the pan ends.
void ExpeditionMapDialog::PlayZoomAnimation(engine::Vector3 position,
                                            std::function<void()> onCompleted) {
    const float pan = cameraPanDuration;
    const engine::Vector3 centre = transform()->Position();
    // The map shifts by the distance from the point to the centre. With the centre at (500, 900)
    // and the point at (700, 800), the shift is (-200, 100) and the target (300, 1000), which
    // carries the point to (500, 900).
    const engine::Vector3 target = centre + (centre - position);
    engine::DoMove(*transform(), target, pan)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(true)
        .SetLink(Watch());
    engine::Transform* self = transform();
    // The scale goes to 0.9 in the first half of the pan and to 1.3 in the second, so it ends
    // together with the move: a pan of 1 second gives two steps of 0.5.
    engine::DoScale(*self, 0.9F, pan / 2.0F)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(true)
        .SetLink(Watch())
        .OnComplete([self = engine::Ref<engine::Transform>(self), pan] {
            // The transform may be gone by the halfway point, so it's asked for again through the
            // Ref.
            if (engine::Transform* grown = self.Get()) {
                engine::DoScale(*grown, 1.3F, pan / 2.0F)
                    .SetEase(engine::Ease::InSine)
                    .SetUpdate(true);
            }
        });
    OnLevelLoadingStarted.Raise();
    // Counted back from the end of the pan by the length of the transition, then shifted by
    // cutoutCloseDelay. A pan of 2.0, a transition of 0.5 and a delay of 0.1 start the cut-out at
    // 1.6 and finish it at 2.1.
    const float delay = pan - curtain_->GetCutoutTransitionDuration() + cutoutCloseDelay;
    engine::TweenManager::Current()
        .DelayedCall(
            delay,
            [curtain = curtain_, done = std::move(onCompleted)] { curtain->ShowCutout(done); },
            true)
        .SetLink(Watch());
}

void ExpeditionMapDialog::StartLoadExpeditionSequence(ExpeditionZoneName zoneName, int levelIndex) {
    HideCloseButton();
    // Captures the state entry and plain values but not this, so the callback doesn't depend on
    // the dialog still being there.
    PlayZoomAnimation(ZoomPointOf(zoneName), [entry = stateEntry_, zoneName, levelIndex] {
        entry->EnterLoadExpeditionState(zoneName, levelIndex, ExpeditionType::Expedition);
    });
}

// Plays the same zoom as the level start but leaves what follows to the caller's callback.
void ExpeditionMapDialog::PlayExpeditionStartAnimation(ExpeditionZoneName zoneName,
                                                       std::function<void()> onEnd) {
    HideCloseButton();
    PlayZoomAnimation(ZoomPointOf(zoneName), std::move(onEnd));
}

void ExpeditionMapDialog::StartLoadHubSequence(ExpeditionMapHubWidget& hubWidget) {
    HideCloseButton();
    // The hub's position and config are read now and not when the curtain calls back, so the hub
    // node needn't exist by then.
    PlayZoomAnimation(hubWidget.transform()->Position(),
                      [zones = zonesFacade_, config = hubWidget.GetMapConfig()] {
                          zones->MapsService().EnterMap(config);
                      });
}

}  // namespace game
