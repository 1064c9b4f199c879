/*
 * Answers a component's questions through its game object and passes enabling on to the world and
 * routines to the current runner. The base update methods set bits that mark their phase as
 * unused.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/UpdatePhase.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}

World& Component::GetWorld() const {
    return gameObject_->GetWorld();
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

void Component::SetEnabled(bool enabled) {
    const bool changed = enabled_ != enabled;
    enabled_ = enabled;
    // Before the component is attached only the flag is stored, since GetWorld() reads through
    // gameObject_.
    if (changed && gameObject_ != nullptr && !Destroyed()) {
        GetWorld().SyncComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (gameObject_ == nullptr || Destroyed() || !gameObject_->ActiveInHierarchy()) {
        log::Error("Component on '" + (gameObject_ == nullptr ? std::string("?") : Name()) +
                   "': cannot start a routine while the object is inactive or destroyed");
        return {};
    }
    hasRoutines_ = true;
    // The watch ties the routine to this component's lifetime; the pointer is the owner key that
    // StopAllRoutines passes.
    return RoutineRunner::Current().Start(std::move(routine), Watch(), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    RoutineRunner::Current().Stop(handle);
}

void Component::StopAllRoutines() {
    // The flag spares components that never started a routine a call to the runner.
    if (hasRoutines_) {
        hasRoutines_ = false;
        RoutineRunner::Current().StopAll(this);
    }
}

// The base versions only record that the phase is not used, so the component leaves it.
void Component::FixedUpdate() {
    unusedPhases_ |= UpdatePhase::Bit(UpdatePhase::Kind::Fixed);
}
void Component::Update() {
    unusedPhases_ |= UpdatePhase::Bit(UpdatePhase::Kind::Update);
}
void Component::LateUpdate() {
    unusedPhases_ |= UpdatePhase::Bit(UpdatePhase::Kind::Late);
}

}  // namespace engine
