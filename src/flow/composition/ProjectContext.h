#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/FrameLoopHook.h"
#include "engine/loop/FrameLoop.h"
#include "flow/composition/BootstrapMonoInstaller.h"
#include "flow/composition/PlatformHost.h"

namespace game {

// The project container on its own object, which survives every scene load. Made once per
// run; its initialize step enters the first game state.
class ProjectContext {
public:
    ProjectContext(engine::FrameLoop& loop, PlatformHost& host);
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    engine::DiContainer& Container() { return *container_; }

private:
    engine::GameObject* object_ = nullptr;
    std::unique_ptr<engine::DiContainer> container_;
    std::unique_ptr<engine::FrameLoopHook> hook_;
};

}  // namespace game
