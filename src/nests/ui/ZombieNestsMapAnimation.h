#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/utils/TweenGroup.h"

namespace engine {
class AnimationCurve;
class AnimationPlayer;
class RectTransform;
}  // namespace engine

namespace game {

class ISounds;
class UIManagerProvider;
class ZombieNestsAreaWidget;
class ZombieNestsLevelWidget;
class ZombieNestsMapDialog;

// The nests map's visual steps: the enter panel's clips, the locks appearing, the slide to the
// next area, the title's clips, a level's goo dissolving and the map's scroll. Every step runs
// on real time (the game stands still while the map is open); the slides and dissolves share
// one tween group.
class ZombieNestsMapAnimation {
public:
    static constexpr const char* kDissolveProperty = "_Dissolve";
    static constexpr const char* kFlashProperty = "_Flash";

    ZombieNestsMapAnimation(UIManagerProvider& uiManagerProvider, ISounds* sounds);
    ~ZombieNestsMapAnimation() { Dispose(); }
    ZombieNestsMapAnimation(const ZombieNestsMapAnimation&) = delete;
    ZombieNestsMapAnimation& operator=(const ZombieNestsMapAnimation&) = delete;

    // Running tweens stop where they are.
    void Dispose() { group_.Kill(false); }

    // Sets the enter panel up for the next level and shows it.
    void ShowEnterWidget();
    engine::Task<void> PlayWidgetIdleAnimation(engine::CancellationToken token = {});
    // The unlock clip, then the idle clip.
    engine::Task<void> PlayWidgetUnlockAnimation(engine::CancellationToken token = {});
    // Shows the locks from the last slot down to slot 1 (slot 0 is the caller's); with a delay
    // d > 0 each plays its clip and slot i waits d / i before the next.
    engine::Task<void> PlayLockedHoldersAppearing(ZombieNestsAreaWidget& areaWidget,
                                                  float showLockedHolderDelay,
                                                  engine::CancellationToken token = {});
    // Running slides and dissolves jump to their end first; then every card slides left by the
    // first one's width.
    engine::Task<void> SwitchToNextArea(std::vector<ZombieNestsAreaWidget*> zombieNestsAreaWidgets,
                                        float areaMoveDuration,
                                        const engine::AnimationCurve& contentFocusCurve,
                                        engine::CancellationToken token = {});
    // Plays the clip and waits its length.
    engine::Task<void> PlayAreaTextTransition(engine::AnimationPlayer* player,
                                              const engine::ClipTransition& transitionTextClip,
                                              engine::CancellationToken token = {});
    // This level's goo alone (its material copied first) flashes from 1 to 0 and dissolves to 0.
    engine::Task<void> PlayWaterDissolve(ZombieNestsLevelWidget& zombieNestsLevelWidget,
                                         float duration,
                                         const engine::AnimationCurve& greenGooAnimationCurve,
                                         const engine::AnimationCurve& greenGooFlashCurve,
                                         const std::string& sound,
                                         engine::CancellationToken token = {});
    // Starts the map's scroll to the target (none: the enter panel) and completes at once.
    void ScrollToLastCompletedLevel(float scrollOffset,
                                    const engine::AnimationCurve& contentFocusCurve,
                                    bool startFromTop, const engine::RectTransform* scrollTarget);

    std::size_t RunningTweens() const { return group_.Count(); }

private:
    ZombieNestsMapDialog* MapDialog() const;

    UIManagerProvider& uiManagerProvider_;
    ISounds* sounds_ = nullptr;
    TweenGroup group_;
    int dissolve_ = 0;
    int flash_ = 0;
};

}  // namespace game
