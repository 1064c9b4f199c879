#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

class INpcSequenceElement;

// Its objects are active once its objective is done and the NPC stands at the sequence's point.
class ObjectEnablerOnNpcSequenceCompleted : public ObjectiveReaction {
public:
    engine::Ref<INpcSequenceElement> requiredNpcSequence;
    std::string requiredObjectiveId;
    std::vector<engine::Ref<engine::GameObject>> activeObjects;

    static void Describe(engine::Schema<ObjectEnablerOnNpcSequenceCompleted>& s);

private:
    void Constructed() override;
    void OnObjectiveCompleted(Objective& objective) override;
    void OnStopListening() override { targetReached_ = {}; }
    void Apply();

    engine::ScopedSubscription targetReached_;
};

}  // namespace game
