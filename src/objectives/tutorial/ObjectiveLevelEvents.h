#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/tutorial/LevelEventBehaviour.h"

namespace game {

// The level event of an objective: its level completes when the objective completes, at once
// when the objective was completed already.
class ObjectiveLevelEvents : public LevelEventBehaviour {
public:
    static void Describe(engine::Schema<ObjectiveLevelEvents>& s) { s.Base<LevelEventBehaviour>(); }

    void Init(Objective& parentObjective) override;
    Objective* ParentObjective() const { return parentObjective_.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<Objective> parentObjective_;
    engine::ScopedSubscription parentCompleted_;
};

}  // namespace game
