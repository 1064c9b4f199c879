#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

// At the first display change only: its objects are active when the current objective is the
// named one, inactive for any other; with no current objective then, it never acts.
class SetObjectActiveStateOnGameStart : public ObjectiveReaction {
public:
    std::string activeObjectiveId;
    std::vector<engine::Ref<engine::GameObject>> activeObjects;

    static void Describe(engine::Schema<SetObjectActiveStateOnGameStart>& s);

    bool StateSet() const { return stateSet_; }

private:
    void OnDisplayObjectiveChanged() override;

    bool stateSet_ = false;
};

}  // namespace game
