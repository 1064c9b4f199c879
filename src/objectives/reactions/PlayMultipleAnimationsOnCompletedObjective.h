#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/utils/AnimancerClipTuple.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

// An animation player and the clip it plays.
using ClipPlayerPair = AnimancerClipTuple;

// Once its objective is done every pair plays its clip in full and then holds the last pose;
// a scene loaded after it plays them at first activation.
class PlayMultipleAnimationsOnCompletedObjective : public ObjectiveReaction {
public:
    std::string id;
    std::vector<ClipPlayerPair> clipTuples;

    static void Describe(engine::Schema<PlayMultipleAnimationsOnCompletedObjective>& s);

protected:
    void Awake() override { PlayIfCompleted(); }

private:
    void OnObjectiveCompleted(Objective& objective) override;
    void PlayIfCompleted();
};

}  // namespace game
