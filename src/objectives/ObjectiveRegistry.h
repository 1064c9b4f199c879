#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IObjectiveSystem;
class ISaveDataService;
class Objective;

// The scene's objectives in the order they become current, registered with the objective
// system when the scene is constructed. It also sizes the main record's level events to the
// largest level of the scene's objectives (held record only; saved with its next save).
class ObjectiveRegistry : public engine::Component, public engine::IInjectable {
public:
    std::vector<engine::Ref<Objective>> objectives;  // set in the scene

    static void Describe(engine::Schema<ObjectiveRegistry>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectiveSystem, ISaveDataService& saveDataService);

    const std::vector<engine::Ref<Objective>>& Objectives() const { return objectives; }

private:
    void LogBadGuids() const;
    void AdjustAnalyticsList(ISaveDataService& saveDataService);
};

}  // namespace game
