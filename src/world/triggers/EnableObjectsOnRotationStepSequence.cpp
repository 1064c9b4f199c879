/*
 * Applies listed on or off states to objects when the neighbouring RotationStepsSequence reports a
 * new angle. Construct finds the sequence, and the subscription lasts from OnEnable to OnDisable,
 * so turns reported while disabled are not applied later.
 */
#include "world/triggers/EnableObjectsOnRotationStepSequence.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Mathf.h"
#include "world/triggers/RotationStepsSequence.h"

namespace game {

void EnableObjectsOnRotationStepSequence::Describe(
    engine::Schema<EnableObjectsOnRotationStepSequence>& s) {
    s.Field("objectStateInfos", &EnableObjectsOnRotationStepSequence::objectStateInfos);
}

void EnableObjectsOnRotationStepSequence::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnableObjectsOnRotationStepSequence::Construct);
}

void EnableObjectsOnRotationStepSequence::Construct() {
    sequence_ = GetComponent<RotationStepsSequence>();
    // Without a sequence the component logs this and stays idle.
    if (sequence_ == nullptr) {
        engine::log::Error("[EnableObjectsOnRotationStepSequence] " + gameObject()->Name() +
                           " has no rotation sequence beside it");
    }
}

// Construct must run first, as a null sequence_ here means no subscription.
void EnableObjectsOnRotationStepSequence::OnEnable() {
    if (sequence_ != nullptr) {
        changed_ =
            engine::ScopedSubscription(sequence_->OnRotationStepChanged(),
                                       [this](float angle) { OnRotationStepChanged(angle); });
    }
}

void EnableObjectsOnRotationStepSequence::OnDisable() {
    changed_.Reset();
}

void EnableObjectsOnRotationStepSequence::OnRotationStepChanged(float angle) {
    // Entries run in list order, so if two name the same object and angle, the later one wins.
    for (const ObjectStateOnAngleInfo& info : objectStateInfos) {
        engine::GameObject* object = info.gameObject.Get();
        if (object != nullptr && engine::Mathf::Approximately(angle, info.angle)) {
            object->SetActive(info.isActive);
        }
    }
}

}  // namespace game
