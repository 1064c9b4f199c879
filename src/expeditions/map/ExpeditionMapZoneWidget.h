#pragma once

#include <functional>

#include "config/records/SpriteAddress.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "ui/core/Widget.h"

namespace game {

class ExpeditionMapAreaInfoWidget;
class ExpeditionMapDialog;
class ISceneService;
class IUiPool;
class IZonesFacade;

// A zone's picture on the expedition map. While it is on screen it carries one floating
// panel from the UI pool, and gives it back once it leaves.
class ExpeditionMapZoneWidget final : public Widget {
public:
    static constexpr float kScreenBottomOffset = 0.05F;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> zoneImage;
    engine::Ref<engine::Image> flashImage;
    float flashDuration = 0.3F;

    static void Describe(engine::Schema<ExpeditionMapZoneWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZonesFacade& zonesFacade, ISceneService& sceneService, IUiPool& uiPool);

    // A zone without configuration logs "Zone with name {0} not found" and keeps its look.
    void Setup(ExpeditionZoneName name, engine::Vector2 position, engine::Vector2 size);
    void RefreshVisuals();
    bool IsZoneUnlocked();
    bool IsZoneReached();
    bool IsRectOnScreen() const;
    void RemoveAttachedInfoWidget();
    void Flash();

    ExpeditionZoneName ZoneName() const { return zoneName_; }
    engine::Vector3 AttachedWidgetPosition() const;
    ExpeditionMapAreaInfoWidget* AttachedInfoWidget() const { return attachedInfoWidget_.Get(); }
    // The sprite the node shows, by address (nothing is drawn headless).
    const SpriteAddress& ShownSprite() const { return shownSprite_; }

    void Process() override;

private:
    engine::Task<void> AttachInfoWidget();
    ExpeditionMapDialog* MapDialog();

    IZonesFacade* zonesFacade_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    ExpeditionZoneName zoneName_ = ExpeditionZoneName::VacationDistrict;
    bool configured_ = false;
    bool requestPending_ = false;
    engine::Ref<ExpeditionMapAreaInfoWidget> attachedInfoWidget_;
    SpriteAddress shownSprite_;
};

}  // namespace game
