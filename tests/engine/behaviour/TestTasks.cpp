/*
 * Holds the hooks of the test tasks that need more than a journal line, and registers the tasks by
 * name.
 */
#include "tests/engine/behaviour/TestTasks.h"

#include <algorithm>
#include <stdexcept>

#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/behaviour/TreeInstance.h"
#include "engine/tasks/Waits.h"

namespace behaviour_test {

std::vector<std::string>* Journal::current = nullptr;

template <typename Kind>
TaskStatus Scripted<Kind>::OnUpdate() {
    Journal::Note(label, "update");
    if (script.empty()) {
        return TaskStatus::Success;
    }
    // The position is clamped to the last letter: "RS" gives R, S, S and so on. An empty script
    // has returned above, as size() - 1 would wrap around.
    const char letter = script[std::min(position_++, script.size() - 1)];
    if (letter == 'X') {
        throw std::runtime_error(label + " broke");
    }
    return letter == 'R' ? TaskStatus::Running
                         : (letter == 'F' ? TaskStatus::Failure : TaskStatus::Success);
}

template <typename Kind>
void Scripted<Kind>::OnEnd() {
    Journal::Note(label, "end");
    if (stopTreeOnEnd) {
        this->Tree().Stop();
    }
}

// The bodies above are visible only in this source, so another Kind needs its own line here.
template class Scripted<Action>;
template class Scripted<Conditional>;

void HandOver::OnEnd() {
    // A tree instance can run without a game object, and then there is nothing to hand over to.
    if (gameObject() == nullptr) {
        return;
    }
    if (auto* component = gameObject()->GetComponent<BehaviourTreeComponent>()) {
        component->SetBehaviour(next);
    }
}

void RaiseFlagLater::OnStart() {
    SharedVariable<bool>* flagField = &flag;
    // The pointer is a parameter because a coroutine copies its parameters into its frame, while
    // captures would go with the temporary lambda. It points into this task, which must therefore
    // outlive the routine.
    StartRoutine([](SharedVariable<bool>* target) -> Routine {
        co_yield NextFrame();
        co_yield NextFrame();
        target->SetValue(true);
    }(flagField));
}

void RegisterTestTasks() {
    BehaviourTypes& types = BehaviourTypes::Global();
    types.RegisterTask<ScriptedAction>("ScriptedAction");
    types.RegisterTask<ScriptedCondition>("ScriptedCondition");
    types.RegisterTask<FlagCondition>("FlagCondition");
    types.RegisterTask<CountUpdates>("CountUpdates");
    types.RegisterTask<HandOver>("HandOver");
    types.RegisterTask<RaiseFlagLater>("RaiseFlagLater");
}

}  // namespace behaviour_test
