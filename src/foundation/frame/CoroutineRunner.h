#pragma once

#include <functional>
#include <vector>

#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Waits.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game {

// Runs routines on the engine's routine schedule from its own object, which survives scene
// loads. Each routine is recorded with whether a scene change may stop it.
class CoroutineRunner : public engine::Component,
                        public engine::IInjectable,
                        public ICoroutineRunner,
                        public engine::ITickable {
public:
    using Contracts = engine::Contracts<ICoroutineRunner, engine::ITickable>;

    struct RunningCoroutine {
        engine::RoutineHandle Coroutine;
        bool HasHandle;  // false when the start gave nothing to stop
        bool CanBeStopped;
    };

    // The runner the static async shortcuts use: the last one injected, while it lives.
    static CoroutineRunner* Registered();

    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &CoroutineRunner::Construct);
    }
    void Construct();

    void Stop(const engine::RoutineHandle& routine) override;
    // From the last record to the first: stops and drops every stoppable one.
    void KillRunningCoroutines() override;
    engine::RoutineHandle StartCoroutine(engine::Routine routine, bool canBeStopped) override;
    engine::RoutineHandle Delay(float duration, std::function<void()> onComplete) override;
    engine::RoutineHandle DelayScaled(float duration, std::function<void()> onComplete) override;
    engine::RoutineHandle SkipFrame(std::function<void()> onComplete) override;
    engine::RoutineHandle SkipFixedFrame(std::function<void()> onComplete) override;
    bool IsValid() const override;
    engine::RoutineHandle WaitUntil(std::function<bool()> condition,
                                    std::function<void()> onComplete) override;

    // Clean-up: drops the records whose routine has ended (finished or stopped) or never ran.
    void Tick() override;

    const std::vector<RunningCoroutine>& RunningCoroutines() const { return runningCoroutines_; }

protected:
    void Awake() override;

private:
    engine::RoutineHandle WaitThen(engine::Wait wait, std::function<void()> onComplete);
    engine::Routine WaitRoutine(engine::Wait wait, std::function<void()> onComplete);

    std::vector<RunningCoroutine> runningCoroutines_;
};

}  // namespace game
