#pragma once

#include "objectives/Objective.h"

namespace game {

class IZombieNestsEntry;

// Play a zombie nest: it completes when it becomes current after one was played; a tap opens
// the nests map.
class VisitZombieNestsObjective : public Objective {
public:
    static void Describe(engine::Schema<VisitZombieNestsObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructVisitZombieNests(IObjectiveSystem& objectiveSystem,
                                   IZombieNestsEntry& zombieNests);

    void StartObjective() override;
    void OnObjectiveClicked() override;

private:
    IObjectiveSystem* objectiveSystem_ = nullptr;
    IZombieNestsEntry* zombieNests_ = nullptr;
};

}  // namespace game
