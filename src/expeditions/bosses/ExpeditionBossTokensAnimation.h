#pragma once

#include <functional>

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
}

namespace game {

class ExpeditionMapDialog;
class ExpeditionMapZoneWidget;
class ICheckpointService;

// The first boss's introduction on the map: the token counter appears, the map scrolls to the
// first zone and its node plays its boss clips. Touch input is off until the node opens; the
// checkpoint "FIRST_BOSS_OPEN" marks it done. All waits are in real time.
class ExpeditionBossTokensAnimation final : public Widget {
public:
    static constexpr ExpeditionZoneName EXPEDITION_ZONE_NAME = ExpeditionZoneName::VacationDistrict;
    static constexpr const char* kFirstBossOpen = "FIRST_BOSS_OPEN";
    static constexpr double kWaitSeconds = 0.5;

    engine::ClipTransition tokenAppearAnimation;
    engine::ClipTransition widgetBossAnimationPrep;
    engine::ClipTransition widgetBossAnimationOpen;
    engine::ClipTransition widgetBossAnimationLoop;
    engine::Ref<ExpeditionMapDialog> expeditionMapDialog;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Describe(engine::Schema<ExpeditionBossTokensAnimation>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(ICheckpointService& checkpoints);

    void Play();

    // Plays the clip on the object's animation player and calls back when it ends; without a
    // player or clip it calls back at once.
    static void PlayClip(engine::GameObject* object, const engine::ClipTransition& clip,
                         std::function<void()> onEnd);

private:
    engine::Task<void> Introduce();
    engine::Task<void> OpenZone(ExpeditionMapZoneWidget& node);
    void GiveInputBack();

    ICheckpointService* checkpoints_ = nullptr;
    int plays_ = 0;
};

}  // namespace game
