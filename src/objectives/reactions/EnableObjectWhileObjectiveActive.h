#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

// Its own object is active while the current objective is one of its list.
class EnableObjectWhileObjectiveActive : public ObjectiveReaction {
public:
    std::vector<std::string> objectives;

    static void Describe(engine::Schema<EnableObjectWhileObjectiveActive>& s);

protected:
    void Awake() override { Apply(); }

private:
    void OnObjectiveCompleted(Objective&) override { Apply(); }
    void OnDisplayObjectiveChanged() override { Apply(); }
    void Apply();
};

}  // namespace game
