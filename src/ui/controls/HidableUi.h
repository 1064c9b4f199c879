#pragma once

#include <functional>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// A piece of UI that fades in through its canvas group, may stay a while and fades out; it
// starts hidden. Each fade is 34 steps of 0.03 alpha on real time, so it runs while the game
// is paused; the hold counts game time, so a paused game keeps it shown.
class HidableUi : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    ~HidableUi() override;
    static void Describe(engine::Schema<HidableUi>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Hidden.
    void Construct();

    // Each stops the running fade first and starts from the far end.
    void Show(float duration, std::function<void()> onComplete = {});
    void Hide();
    void TemporaryShow(float duration);

private:
    // Named after the alpha's far end: DoFadeOut shows, DoFadeIn hides.
    engine::Routine DoFadeOut(float duration, std::function<void()> onComplete);
    engine::Routine DoFadeIn();
    void StopFades();
    void SetAlpha(float alpha);
    float Alpha() const;

    engine::RoutineHandle fadeInCoroutine_;
    engine::RoutineHandle fadeOutCoroutine_;
};

}  // namespace game
