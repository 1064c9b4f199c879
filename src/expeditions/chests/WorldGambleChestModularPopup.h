#pragma once

#include <string>

#include "config/records/SpriteAddress.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/popups/ModularPopupBase.h"

namespace engine {
class AnimationPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class ILocalizationService;
class ProgressBar;

// The popup over a gamble chest, one group per phase: unlock, the spin and reveal of the
// colour, and the countdown with its bar, time, dots and skip button. The chest's states pick
// the phase; waits are in game time.
class WorldGambleChestModularPopup : public ModularPopupBase {
public:
    static constexpr float kFirstDotsPause = 0.25F;
    static constexpr float kDotsPause = 0.5F;

    engine::Ref<engine::AnimationPlayer> mainAnimancer;
    engine::Ref<engine::GameObject> unlockStateHolder;
    engine::Ref<Button> unlockButton;
    engine::ClipTransition unlockOpenClip;
    engine::Ref<engine::GameObject> rollingStateHolder;
    engine::Ref<engine::GameObject> rollingGroup;
    engine::Ref<engine::Image> rollingPickedChestImage;
    engine::ClipTransition rollingOpenClip;
    engine::ClipTransition rollingClip;
    engine::ClipTransition rollingPickedClip;
    engine::Ref<engine::GameObject> inProgressStateHolder;
    engine::Ref<engine::Image> inProgressPickedChestImage;
    engine::Ref<ProgressBar> inProgressBar;
    engine::Ref<engine::Text> inProgressBarText;
    engine::Ref<engine::Text> inProgressDotsText;
    engine::ClipTransition inProgressFirstOpenClip;
    engine::ClipTransition inProgressRegularOpenClip;
    engine::Ref<Button> skipProgressButton;

    static void Describe(engine::Schema<WorldGambleChestModularPopup>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ILocalizationService& localization) { localization_ = &localization; }

    Button* UnlockButton() const { return unlockButton.Get(); }
    Button* SkipProgressButton() const { return skipProgressButton.Get(); }

    engine::Task<void> DisplayUnlockState(engine::CancellationToken token = {});
    engine::Task<void> DisplayRollingState(float duration, engine::CancellationToken token = {});
    engine::Task<void> DisplayRollingPickedState(float delayAfterPick,
                                                 engine::CancellationToken token = {});
    engine::Task<void> TransitToInProgressState(engine::CancellationToken token = {});
    // Until cancelled: "", ".", "..", "..." with the pauses above.
    engine::Task<void> PlayAnimatedDots(engine::CancellationToken token);

    // Both icons at once; an empty address clears them.
    void SetPickedChestImage(const SpriteAddress& sprite);
    void PlayOpenInProgressState();
    void DisableAllStates();
    // A total of 0 (a colour without a duration) shows the bar full.
    void SetInProgressTimeLeft(float secondsLeft, float totalSeconds);

private:
    // Plays the clip and waits for its length; false when it has no clip.
    engine::Task<void> PlayAndWait(const engine::ClipTransition& clip,
                                   engine::CancellationToken token);
    void StopClip(const engine::ClipTransition& clip, int layer = 0);

    ILocalizationService* localization_ = nullptr;
};

}  // namespace game
