/*
 * Shows a zone's picture on the map, tells whether the zone is reached or unlocked, and manages
 * its floating panel. Setup must find the zone's config before the per-frame step will request a
 * panel. A request waits on the pool, checks that the node still lives and is in view, and only
 * then attaches the panel, which stays until RemoveAttachedInfoWidget returns it.
 */
#include "expeditions/map/ExpeditionMapZoneWidget.h"

#include "assets/pools/IUiPool.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapAreaInfoWidget.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/MapViewport.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

void ExpeditionMapZoneWidget::Describe(engine::Schema<ExpeditionMapZoneWidget>& s) {
    s.Field("rectTransform", &ExpeditionMapZoneWidget::rectTransform);
    s.Field("zoneImage", &ExpeditionMapZoneWidget::zoneImage);
    s.Field("flashImage", &ExpeditionMapZoneWidget::flashImage);
    s.Field("flashDuration", &ExpeditionMapZoneWidget::flashDuration);
}

void ExpeditionMapZoneWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionMapZoneWidget::Construct);
}

void ExpeditionMapZoneWidget::Construct(IZonesFacade& zonesFacade, ISceneService& sceneService,
                                        IUiPool& uiPool) {
    zonesFacade_ = &zonesFacade;
    sceneService_ = &sceneService;
    uiPool_ = &uiPool;
}

void ExpeditionMapZoneWidget::Setup(ExpeditionZoneName name, engine::Vector2 position,
                                    engine::Vector2 size) {
    zoneName_ = name;
    const auto config = zonesFacade_ != nullptr ? zonesFacade_->GetZoneConfig(name) : nullptr;
    // An unknown zone is logged and left unplaced, and this flag keeps it from ever requesting a
    // panel.
    configured_ = config != nullptr;
    if (!configured_) {
        engine::log::Error("Zone with name " + EnumText(name) + " not found");
        return;
    }
    // The unlocked picture is only the starting value; RefreshVisuals picks between the two from
    // the zone's progress.
    shownSprite_ = config->UnlockedZoneSprite;
    engine::RectTransform* rect = rectTransform ? rectTransform.Get() : GetRectTransform();
    if (rect != nullptr) {
        rect->SetAnchors({0.5F, 0.0F}, {0.5F, 0.0F});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        rect->SetLocalScale(engine::Vector3::one);
    }
}

void ExpeditionMapZoneWidget::RefreshVisuals() {
    const auto config = zonesFacade_ != nullptr ? zonesFacade_->GetZoneConfig(zoneName_) : nullptr;
    if (config == nullptr) {
        return;
    }
    // Being reached is not enough: a reached zone with no levels and no coming-soon flag keeps the
    // locked picture. With the flag set it gets the unlocked one, although IsZoneUnlocked still
    // returns false for it.
    const bool showsUnlocked =
        IsZoneReached() && (!config->Levels.empty() || config->ShowComingSoonWidget);
    shownSprite_ = showsUnlocked ? config->UnlockedZoneSprite : config->LockedZoneSprite;
}

bool ExpeditionMapZoneWidget::IsZoneUnlocked() {
    const auto config = zonesFacade_ != nullptr ? zonesFacade_->GetZoneConfig(zoneName_) : nullptr;
    // Stricter than the facade's own answer, as a zone without levels or marked coming soon is
    // never unlocked here. A config can only come from a facade, so the null check on it also
    // covers the facade call.
    return config != nullptr && !config->Levels.empty() && !config->ShowComingSoonWidget &&
           zonesFacade_->IsZoneUnlocked(zoneName_);
}

bool ExpeditionMapZoneWidget::IsZoneReached() {
    return zonesFacade_ != nullptr && zonesFacade_->IsZoneReached(zoneName_);
}

engine::Vector3 ExpeditionMapZoneWidget::AttachedWidgetPosition() const {
    // The picture's position is preferred because it may differ from the node's own; the node's
    // position is the fallback when no image is set.
    if (const engine::Image* image = zoneImage.Get()) {
        return image->transform()->Position();
    }
    return transform()->Position();
}

bool ExpeditionMapZoneWidget::IsRectOnScreen() const {
    return IsOnMapScreen(MapViewportPoint(GetUIManager(), AttachedWidgetPosition()),
                         kScreenBottomOffset);
}

ExpeditionMapDialog* ExpeditionMapZoneWidget::MapDialog() {
    return dynamic_cast<ExpeditionMapDialog*>(OwnerDialog());
}

void ExpeditionMapZoneWidget::Process() {
    // An attached panel or a pending request ends the step here, so a node holds at most one panel
    // even though this runs every frame.
    if (!configured_ || attachedInfoWidget_ || requestPending_ || MapDialog() == nullptr ||
        !IsRectOnScreen()) {
        return;
    }
    AttachInfoWidget().Forget();
}

// One request at a time; a panel that arrives for a node gone off screen goes straight back.
engine::Task<void> ExpeditionMapZoneWidget::AttachInfoWidget() {
    // Taken before the await, since the node may be destroyed while the pool prepares a panel. The
    // pool is also kept in a local, so the late panel can be returned without reading any member.
    const engine::LifetimeWatch alive = Watch();
    requestPending_ = true;
    IUiPool& pool = *uiPool_;
    ExpeditionMapAreaInfoWidget* panel = co_await pool.TakeExpeditionMapAreaInfoWidget();
    if (alive.Expired()) {
        if (panel != nullptr) {
            pool.Put(panel);
        }
        co_return;
    }
    // Reset ahead of the next checks, so a node that scrolled away can ask again when it returns.
    requestPending_ = false;
    ExpeditionMapDialog* dialog = MapDialog();
    if (panel == nullptr || dialog == nullptr || !IsRectOnScreen()) {
        if (panel != nullptr) {
            pool.Put(panel);
        }
        co_return;
    }
    // From here the node holds the panel. Init hands it the dialog and the UI manager before Setup
    // links it to this zone.
    attachedInfoWidget_ = panel;
    if (engine::Transform* holder = dialog->InfoWidgetsHolder()) {
        panel->transform()->SetParent(holder, false);
    }
    if (IUIManager* uiManager = GetUIManager()) {
        panel->Init(dialog, *uiManager);
    }
    panel->Setup(*this);
}

void ExpeditionMapZoneWidget::RemoveAttachedInfoWidget() {
    ExpeditionMapAreaInfoWidget* panel = attachedInfoWidget_.Get();
    // Clearing the reference first leaves the node free to request another panel, and makes a
    // repeated call harmless.
    attachedInfoWidget_.Reset();
    if (panel != nullptr && uiPool_ != nullptr) {
        uiPool_->Put(panel);
    }
}

void ExpeditionMapZoneWidget::Flash() {
    // The watch ties the fade to this node's lifetime.
    FlashImage(flashImage.Get(), flashDuration, Watch());
}

}  // namespace game
