#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/reactions/ObjectiveReaction.h"

namespace game {

class ResourceBehaviour;

// The resource on its object can be damaged only once its objective is done; from then on it
// stops listening, so later changes of the resource's switch by others stay.
class ResourceInteractionObjectiveRequirement : public ObjectiveReaction {
public:
    std::string objective;

    static void Describe(engine::Schema<ResourceInteractionObjectiveRequirement>& s);

private:
    void Constructed() override;
    void OnDisplayObjectiveChanged() override { Apply(); }
    void Apply();

    engine::Ref<ResourceBehaviour> resource_;
};

}  // namespace game
