#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "engine/behaviour/Task.h"

namespace engine::behaviour {

// Runs until `duration` seconds of scaled frame time have passed since it started, so it
// makes no progress at time scale 0.
class Wait : public Action {
public:
    SharedVariable<float> duration = 1.0f;

    static void Describe(Schema<Wait>& s) {
        s.Base<Action>();
        s.Field("duration", &Wait::duration);
    }

protected:
    void OnStart() override { elapsed_ = 0.0f; }
    TaskStatus OnUpdate() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace engine::behaviour
