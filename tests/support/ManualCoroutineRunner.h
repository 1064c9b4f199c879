#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "foundation/frame/ICoroutineRunner.h"

namespace test_support {

// Keeps each real-time delay with its duration, and each next-frame step, for the test to run
// by hand; everything else is started never.
class ManualCoroutineRunner final : public game::ICoroutineRunner {
public:
    struct Pending {
        float duration;
        std::function<void()> then;
    };
    void Stop(const engine::RoutineHandle&) override {}
    void KillRunningCoroutines() override {}
    engine::RoutineHandle StartCoroutine(engine::Routine, bool) override { return {}; }
    engine::RoutineHandle Delay(float duration, std::function<void()> then) override {
        delays.push_back({duration, std::move(then)});
        return {};
    }
    engine::RoutineHandle DelayScaled(float, std::function<void()>) override { return {}; }
    engine::RoutineHandle SkipFrame(std::function<void()> then) override {
        nextFrame.push_back(std::move(then));
        return {};
    }
    engine::RoutineHandle SkipFixedFrame(std::function<void()>) override { return {}; }
    bool IsValid() const override { return true; }
    engine::RoutineHandle WaitUntil(std::function<bool()>, std::function<void()>) override {
        return {};
    }
    // Runs every delay kept so far, in order.
    void RunDelays() {
        for (Pending& due : std::exchange(delays, {})) {
            if (due.then) {
                due.then();
            }
        }
    }
    // Runs every next-frame step kept so far, in order.
    void RunNextFrame() {
        for (auto& step : std::exchange(nextFrame, {})) {
            if (step) {
                step();
            }
        }
    }
    std::vector<Pending> delays;
    std::vector<std::function<void()>> nextFrame;
};

}  // namespace test_support
