#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine::testing {

// Writes "<object>.<event>" for every lifecycle call into a shared journal; optional hooks
// let a test act from inside a call.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}

    std::function<void()> onUpdate;
    std::function<void()> onAwake;
    std::function<void()> onEnable;
    std::function<void()> onStart;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", nullptr); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }
    void OnTransformParentChanged() override { Note("ParentChanged", nullptr); }

private:
    void Note(const char* event, const std::function<void()>& hook) {
        journal_.push_back(Name() + "." + event);
        if (hook) {
            hook();
        }
    }

    std::vector<std::string>& journal_;
};

// One frame of the world's phases, as the frame loop runs them (one fixed step).
inline void StepWorld(World& world, float dt = 0.02f) {
    world.RunFixedUpdate();
    world.RunStartAndUpdate();
    world.RunLateUpdate();
    world.EndFrame(dt);
}

}  // namespace engine::testing
