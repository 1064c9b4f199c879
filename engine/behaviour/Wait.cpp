#include "engine/behaviour/Wait.h"

#include "engine/time/Time.h"

namespace engine::behaviour {

TaskStatus Wait::OnUpdate() {
    elapsed_ += Time::DeltaTime();
    return elapsed_ >= duration.Value() ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine::behaviour
