/*
 * Gives a list of scene objects one active state when a sequence element's target is reached.
 * Construct subscribes for an arrival still to come, while Start asks whether the target has
 * already been reached, since that event would have been missed. Both paths end in Apply.
 */
#include "hub/npcs/SetObjectsActiveOnSequenceDestinationReached.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/NpcSequenceElement.h"

namespace game {

void SetObjectsActiveOnSequenceDestinationReached::Describe(
    engine::Schema<SetObjectsActiveOnSequenceDestinationReached>& s) {
    s.Field("doSetActive", &SetObjectsActiveOnSequenceDestinationReached::doSetActive);
    s.Field("objects", &SetObjectsActiveOnSequenceDestinationReached::objects);
    s.Field("npcSequenceElement",
            &SetObjectsActiveOnSequenceDestinationReached::npcSequenceElement);
}

void SetObjectsActiveOnSequenceDestinationReached::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SetObjectsActiveOnSequenceDestinationReached::Construct);
}

void SetObjectsActiveOnSequenceDestinationReached::Construct(ISceneService& sceneService) {
    NpcSequenceElement* element = npcSequenceElement.Get();
    // Returning here also skips the scene-change subscription, which has nothing to clear without
    // the first one.
    if (element == nullptr) {
        engine::log::Error("SetObjectsActiveOnSequenceDestinationReached " + gameObject()->Name() +
                           " has no sequence element; it switches nothing");
        return;
    }
    subscriptions_.Add(element->OnTargetReached(), [this] { Apply(); });
    // Drops both subscriptions, this one included, so an arrival after the scene starts changing
    // switches nothing.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void SetObjectsActiveOnSequenceDestinationReached::Start() {
    const NpcSequenceElement* element = npcSequenceElement.Get();
    // Apply may run both here and from the event; setting the same state a second time leaves the
    // objects as they are.
    if (element != nullptr && element->TargetReached()) {
        Apply();
    }
}

void SetObjectsActiveOnSequenceDestinationReached::Apply() {
    for (const engine::Ref<engine::GameObject>& entry : objects) {
        // Empty entries are skipped, and the rest of the list is still switched.
        if (engine::GameObject* object = entry.Get()) {
            object->SetActive(doSetActive);
        }
    }
}

}  // namespace game
