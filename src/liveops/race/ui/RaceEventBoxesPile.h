#pragma once

#include <vector>

#include "config/remote/RaceEventBotData.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class IRaceEventFacade;
class IUiPool;
class RaceEventBoxWidget;

// The boxes under a race column's badge: one per full tenth of the goal, at most ten, rebuilt
// from the pool at every set-up. The boxes already seen stand at once; the new ones drop in
// one after another, each sooner than the last; only the top box is drawn open.
class RaceEventBoxesPile final : public Widget {
public:
    static constexpr float SINGLE_BOX_HEIGHT = 90.0F;

    // Set in the template.
    engine::Ref<engine::RectTransform> boxesParent;
    engine::Ref<engine::ParticleSystem> resourceParticlesBig;
    engine::Ref<engine::ParticleSystem> resourceParticlesSmall;
    engine::ClipTransition boxAppearClip;
    engine::ClipTransition squashClip;
    engine::ClipTransition swingClip;
    engine::Ref<engine::AnimationPlayer> squashPlayer;
    engine::Ref<engine::AnimationPlayer> swingPlayer;

    static void Describe(engine::Schema<RaceEventBoxesPile>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade, IUiPool& uiPool);

    // Reads the participant's last-seen box count and score now, before its column
    // overwrites them.
    void Setup(RaceEventParticipantTypeId type);
    const std::vector<RaceEventBoxWidget*>& Boxes() const { return boxes_; }
    // 0.5 / (boxIndex + 1) seconds: each new box sooner than the one before.
    static double CalculateDelayForBox(int boxIndex);

protected:
    void OnDisable() override;

private:
    struct Seen {
        int collectedBoxes = 0;
        int previousBoxes = 0;
        bool gainedWithinBox = false;
    };

    void CreateBoxes();
    void PutBoxesInPool();
    engine::Task<void> AddBoxes(Seen seen, engine::CancellationToken token);
    engine::Task<void> ShowNewBoxes(int collected, int previous, engine::CancellationToken token);
    engine::Task<RaceEventBoxWidget*> AddBox(int boxNumber, engine::CancellationToken token);
    engine::Task<void> PlayBoxAppearAnimation(engine::Ref<RaceEventBoxWidget> box,
                                              engine::CancellationToken token);
    void SetLastBoxOpen();
    void StopParticles();

    IRaceEventFacade* facade_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    RaceEventParticipantTypeId type_ = RaceEventParticipantTypeId::Unknown;
    std::vector<RaceEventBoxWidget*> boxes_;
    engine::CancellationTokenSource build_;
};

}  // namespace game
