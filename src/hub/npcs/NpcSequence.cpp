/*
 * Runs an NPC's steps and tells them their place in the list. Injection has to come before Awake,
 * which through Init hands the steps the NPC, this sequence and the objective system; Tick then
 * processes them. The steps call back to ask about the one before them, so the list order decides
 * who drives the NPC.
 */
#include "hub/npcs/NpcSequence.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "hub/npcs/NpcSequenceElement.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void NpcSequence::Describe(engine::Schema<NpcSequence>& s) {
    s.Field("sequenceElements", &NpcSequence::sequenceElements);
    s.Field("scaredClipTransition", &NpcSequence::scaredClipTransition);
    s.Field("dangerRange", &NpcSequence::dangerRange);
}

void NpcSequence::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NpcSequence::Construct);
}

void NpcSequence::Construct(IObjectiveSystem& objectiveSystem) {
    objectiveSystem_ = &objectiveSystem;
}

void NpcSequence::Awake() {
    if (objectiveSystem_ == nullptr) {
        engine::log::Error("NpcSequence " + gameObject()->Name() +
                           " was not injected; its NPC stands still");
        return;
    }
    Init();
}

void NpcSequence::SetupSequenceElements() {
    if (objectiveSystem_ == nullptr) {
        return;
    }
    Npc* npc = GetNpc();
    for (const engine::Ref<NpcSequenceElement>& entry : sequenceElements) {
        if (NpcSequenceElement* element = entry.Get()) {
            element->Setup(npc, *this, *objectiveSystem_);
        }
    }
}

// Going forward lets a step that ends during this pass release the next one in the same frame.
void NpcSequence::Tick() {
    for (const engine::Ref<NpcSequenceElement>& entry : sequenceElements) {
        if (NpcSequenceElement* element = entry.Get()) {
            element->Process();
        }
    }
}

int NpcSequence::IndexOf(const NpcSequenceElement& element) const {
    for (std::size_t i = 0; i < sequenceElements.size(); ++i) {
        if (sequenceElements[i].Get() == &element) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool NpcSequence::IsFirstElement(const NpcSequenceElement& element) const {
    return IndexOf(element) == 0;
}

// The check for a negative index matters with an empty list: size - 1 is then -1, the same as "not
// found".
bool NpcSequence::IsLastElement(const NpcSequenceElement& element) const {
    const int index = IndexOf(element);
    return index >= 0 && index == static_cast<int>(sequenceElements.size()) - 1;
}

// Looks one step back only: index 2 asks about index 1, never about 0. A previous step that has
// not started yet counts as finished too, as does an empty slot.
bool NpcSequence::IsPreviousSequenceElementFinished(const NpcSequenceElement& element) const {
    const int index = IndexOf(element);
    if (index <= 0) {
        return true;
    }
    const NpcSequenceElement* previous =
        sequenceElements[static_cast<std::size_t>(index) - 1].Get();
    return previous == nullptr || !previous->IsInProgress();
}

}  // namespace game
