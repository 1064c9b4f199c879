#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "ui/core/Dialog.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class IAnalyticsService;
class IInputService;
class ITimeService;

// The intro drive's steering lesson: a while after the scene starts it pauses the game and
// shows the joystick; a push past 0.8 to either side ends it, resumes the game and unlocks the
// car's steering. Shown once per scene, counting from its first opening, so a scene that
// carries the dialog without opening it never pauses.
class CarTutorialDialog : public Dialog {
public:
    static constexpr float kShownAlpha = 0.6f;
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kHideSeconds = 0.4f;
    static constexpr float kPauseSeconds = 0.2f;
    static constexpr float kCompletingStick = 0.8f;
    static constexpr int kShownStep = 3;
    static constexpr int kCompletedStep = 4;

    engine::Ref<engine::CanvasGroup> canvasGroup;  // set in the scene
    float showTutorialDelay = 1.0f;                // real seconds

    static void Describe(engine::Schema<CarTutorialDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, IAnalyticsService& analyticsService,
                   IInputService& input);

    engine::Event<>& OnTutorialCompleted() { return tutorialCompletedEvent_; }
    bool ShowingTutorial() const { return showingTutorial_; }
    bool TutorialCompleted() const { return tutorialCompleted_; }

protected:
    void BeforeOpen() override;
    void Update() override;

private:
    void ShowTutorial();
    void OnPaused();
    void HideTutorial();

    ITimeService* timeService_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    IInputService* input_ = nullptr;
    bool scheduled_ = false;
    bool showingTutorial_ = false;
    bool tutorialCompleted_ = false;
    engine::Event<> tutorialCompletedEvent_;
};

}  // namespace game
