#pragma once

#include <string>

#include "foundation/contracts/objectives/ICompletedObjectives.h"

namespace game {

// The objectives of the loaded scene, as scene pieces below the objectives complete them.
class ISceneObjectives : public ICompletedObjectives {
public:
    // Completes every registered objective with the id, in registration order; an id that no
    // objective has completes nothing.
    virtual void CompleteSceneObjectives(const std::string& objectiveId) = 0;
};

}  // namespace game
