#pragma once

#include <memory>

#include "config/records/SpriteAddress.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Widget.h"

namespace game {

class ExpeditionMapDialog;
class ExpeditionMapHubInfoWidget;
class IUiPool;
class MapConfig;

// A hub's picture on the expedition map. While it is on screen it carries one floating panel
// from the UI pool, and gives it back once it leaves.
class ExpeditionMapHubWidget final : public Widget {
public:
    static constexpr float kScreenBottomOffset = 0.05F;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> hubImage;
    engine::Ref<engine::Image> flashImage;
    float flashDuration = 0.3F;

    static void Describe(engine::Schema<ExpeditionMapHubWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiPool& uiPool);

    void Setup(std::shared_ptr<const MapConfig> mapConfig, engine::Vector2 position,
               engine::Vector2 size);
    void Flash();
    bool IsRectOnScreen() const;
    void RemoveAttachedInfoWidget();

    const std::shared_ptr<const MapConfig>& GetMapConfig() const { return mapConfig_; }
    engine::Vector3 AttachedWidgetPosition() const;
    const SpriteAddress& ShownSprite() const { return shownSprite_; }
    ExpeditionMapHubInfoWidget* AttachedInfoWidget() const { return attachedInfoWidget_.Get(); }

    void Process() override;

private:
    engine::Task<void> AttachInfoWidget();
    ExpeditionMapDialog* MapDialog();

    IUiPool* uiPool_ = nullptr;
    bool requestPending_ = false;
    engine::Ref<ExpeditionMapHubInfoWidget> attachedInfoWidget_;
    std::shared_ptr<const MapConfig> mapConfig_;
    SpriteAddress shownSprite_;
};

// Shows a white overlay and fades it in on unscaled time, then hides it.
void FlashImage(engine::Image* image, float duration, const engine::LifetimeWatch& link);

}  // namespace game
