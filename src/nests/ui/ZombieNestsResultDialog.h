#pragma once

#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace game {

// The nest run's result screen. The nests' run is not built yet, so it only shows itself; its
// content comes with the nests.
class ZombieNestsResultDialog final : public Dialog {
public:
    static void Describe(engine::Schema<ZombieNestsResultDialog>&) {}

    engine::Task<void> Setup() {
        Open();
        co_return;
    }

    bool IsAnimatingHeader() const { return isAnimatingHeader_; }
    void SetAnimatingHeader(bool animating) { isAnimatingHeader_ = animating; }

private:
    bool isAnimatingHeader_ = true;
};

}  // namespace game
