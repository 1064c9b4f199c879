#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "ui/core/Widget.h"

namespace game {

class BossAvatarWidget;
class BossLevelConfig;
class IBossFacade;
class IConfigsService;
class IUiPool;
class IZonesFacade;

// The map's strip of bosses whose zones are done, shown once the second zone is complete; a tap
// opens the boss's difficulty dialog and scrolls the map to its zone. The strip is rebuilt at
// every enabling and handed back to the pool at every disabling.
class BossSelectorWidget final : public Widget {
public:
    float scrollOffset = 605.0F;
    float avatarSpacing = 240.0F;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> content;
    engine::ClipTransition selectorOpenClip;

    static void Describe(engine::Schema<BossSelectorWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IBossFacade& bossFacade, IConfigsService& configs, IUiPool& uiPool,
                   IZonesFacade& zonesFacade);

    void Hide();

    // By zone, keeping the given order among equal zones.
    static std::vector<std::shared_ptr<const BossLevelConfig>> OrderedByZone(
        std::vector<std::shared_ptr<const BossLevelConfig>> configs);
    // The content's x that brings the avatar into view: the last one at minus half the
    // selector's width, any other at the scroll offset.
    static float ScrollXFor(bool lastAvatar, float selectorWidth, float scrollOffset,
                            float avatarX);

    const std::vector<engine::Ref<BossAvatarWidget>>& Avatars() const { return avatars_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> CheckAvailability(engine::CancellationToken token);
    engine::Task<void> Setup(engine::CancellationToken token);
    engine::Task<void> ScrollToFirstNotFinishedBoss(engine::CancellationToken token);
    void OpenBoss(ExpeditionZoneName zoneName);

    IBossFacade* bossFacade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    engine::CanvasGroup* canvasGroup_ = nullptr;
    std::vector<engine::Ref<BossAvatarWidget>> avatars_;
    std::vector<engine::Tween> tweens_;
    std::optional<engine::CancellationTokenSource> setupCts_;
    engine::ScopedSubscription levelLoadingStarted_;
};

}  // namespace game
