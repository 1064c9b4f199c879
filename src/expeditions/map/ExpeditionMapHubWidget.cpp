/*
 * Shows a hub's picture on the map and manages the floating panel that goes with it. While the hub
 * is on screen without a panel, the per-frame step requests one from the pool, then parents,
 * initialises and sets it up. The panel itself notices when the hub leaves the screen and calls
 * back to be released, after which a new request can start. The flash helper here also serves the
 * zone nodes.
 */
#include "expeditions/map/ExpeditionMapHubWidget.h"

#include "assets/pools/IUiPool.h"
#include "config/records/MapConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubInfoWidget.h"
#include "expeditions/map/MapViewport.h"

namespace game {

void FlashImage(engine::Image* image, float duration, const engine::LifetimeWatch& link) {
    if (image == nullptr) {
        return;
    }
    // The image is activated with zero alpha, so it does not appear at full strength before the
    // fade begins. It ends at full alpha and vanishes by being deactivated, not by fading out.
    image->gameObject()->SetActive(true);
    image->SetColor(engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
    engine::DoFade(*image, 1.0F, duration)
        .SetUpdate(true)
        .SetLink(link)
        .OnComplete([flash = engine::Ref<engine::Image>(image)] {
            // The callback holds a Ref instead of the raw pointer, because the image may be gone
            // by the time the fade completes.
            if (engine::Image* shown = flash.Get()) {
                shown->gameObject()->SetActive(false);
            }
        });
}

void ExpeditionMapHubWidget::Describe(engine::Schema<ExpeditionMapHubWidget>& s) {
    s.Field("rectTransform", &ExpeditionMapHubWidget::rectTransform);
    s.Field("hubImage", &ExpeditionMapHubWidget::hubImage);
    s.Field("flashImage", &ExpeditionMapHubWidget::flashImage);
    s.Field("flashDuration", &ExpeditionMapHubWidget::flashDuration);
}

void ExpeditionMapHubWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionMapHubWidget::Construct);
}

void ExpeditionMapHubWidget::Construct(IUiPool& uiPool) {
    uiPool_ = &uiPool;
}

void ExpeditionMapHubWidget::Setup(std::shared_ptr<const MapConfig> mapConfig,
                                   engine::Vector2 position, engine::Vector2 size) {
    mapConfig_ = std::move(mapConfig);
    // Without a config the sprite address is empty, and the per-frame step never asks for a panel.
    shownSprite_ = mapConfig_ != nullptr ? mapConfig_->unlockedSprite : SpriteAddress();
    engine::RectTransform* rect = rectTransform ? rectTransform.Get() : GetRectTransform();
    if (rect != nullptr) {
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        // Anchors at the bottom centre match the origin that the layout's positions are measured
        // from.
        rect->SetAnchors({0.5F, 0.0F}, {0.5F, 0.0F});
        rect->SetLocalScale(engine::Vector3::one);
    }
}

void ExpeditionMapHubWidget::Flash() {
    FlashImage(flashImage.Get(), flashDuration, Watch());
}

engine::Vector3 ExpeditionMapHubWidget::AttachedWidgetPosition() const {
    if (const engine::Image* image = hubImage.Get()) {
        return image->transform()->Position();
    }
    return transform()->Position();
}

bool ExpeditionMapHubWidget::IsRectOnScreen() const {
    // One point is tested, not the whole rectangle: the same point the panel is placed on.
    return IsOnMapScreen(MapViewportPoint(GetUIManager(), AttachedWidgetPosition()),
                         kScreenBottomOffset);
}

ExpeditionMapDialog* ExpeditionMapHubWidget::MapDialog() {
    return dynamic_cast<ExpeditionMapDialog*>(OwnerDialog());
}

void ExpeditionMapHubWidget::Process() {
    if (mapConfig_ == nullptr || uiPool_ == nullptr || attachedInfoWidget_ || requestPending_ ||
        MapDialog() == nullptr || !IsRectOnScreen()) {
        return;
    }
    AttachInfoWidget().Forget();
}

// One request at a time; a panel that arrives for a node gone off screen goes straight back.
engine::Task<void> ExpeditionMapHubWidget::AttachInfoWidget() {
    // The widget may be destroyed during the await. The watch and the pool reference are therefore
    // locals, and no member is touched afterwards until the watch has been checked; a panel that
    // arrives too late can still be returned.
    const engine::LifetimeWatch alive = Watch();
    requestPending_ = true;
    IUiPool& pool = *uiPool_;
    ExpeditionMapHubInfoWidget* panel = co_await pool.TakeExpeditionMapHubInfoWidget();
    if (alive.Expired()) {
        if (panel != nullptr) {
            pool.Put(panel);
        }
        co_return;
    }
    // Cleared before the checks below, so a rejected or null panel does not block the next frame's
    // request.
    requestPending_ = false;
    ExpeditionMapDialog* dialog = MapDialog();
    if (panel == nullptr || dialog == nullptr || !dialog->IsActive() || !IsRectOnScreen()) {
        if (panel != nullptr) {
            pool.Put(panel);
        }
        co_return;
    }
    // Recorded before set-up, which stops further requests and lets RemoveAttachedInfoWidget find
    // the panel.
    attachedInfoWidget_ = panel;
    if (engine::Transform* holder = dialog->InfoWidgetsHolder()) {
        panel->transform()->SetParent(holder, false);
    }
    if (IUIManager* uiManager = GetUIManager()) {
        panel->Init(dialog, *uiManager);
    }
    panel->Setup(*this);
}

void ExpeditionMapHubWidget::RemoveAttachedInfoWidget() {
    ExpeditionMapHubInfoWidget* panel = attachedInfoWidget_.Get();
    // The reference is dropped before the panel goes back, so the hub no longer points at a pooled
    // object. A second call finds null and does nothing.
    attachedInfoWidget_.Reset();
    if (panel != nullptr && uiPool_ != nullptr) {
        uiPool_->Put(panel);
    }
}

}  // namespace game
