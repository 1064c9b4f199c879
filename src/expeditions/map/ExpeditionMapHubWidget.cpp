#include "expeditions/map/ExpeditionMapHubWidget.h"

#include "config/records/MapConfig.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "expeditions/map/MapViewport.h"

namespace game {

void FlashImage(engine::Image* image, float duration, const engine::LifetimeWatch& link) {
    if (image == nullptr) {
        return;
    }
    image->gameObject()->SetActive(true);
    image->SetColor(engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
    engine::DoFade(*image, 1.0F, duration)
        .SetUpdate(true)
        .SetLink(link)
        .OnComplete([flash = engine::Ref<engine::Image>(image)] {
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

void ExpeditionMapHubWidget::Setup(std::shared_ptr<const MapConfig> mapConfig,
                                   engine::Vector2 position, engine::Vector2 size) {
    mapConfig_ = std::move(mapConfig);
    shownSprite_ = mapConfig_ != nullptr ? mapConfig_->unlockedSprite : SpriteAddress();
    engine::RectTransform* rect = rectTransform ? rectTransform.Get() : GetRectTransform();
    if (rect != nullptr) {
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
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
    return IsOnMapScreen(MapViewportPoint(GetUIManager(), AttachedWidgetPosition()),
                         kScreenBottomOffset);
}

}  // namespace game
