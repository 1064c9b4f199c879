#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class IObjectiveFlash;
class ISceneService;

// The base of the kinds won by one interaction in the world (a mini-game, a lock's tap
// animation): progress 0 at the start, 1 and the completion at the win while this objective is
// current; a win while another is current is ignored. The pan flashes the material, if set.
class CurrentInteractionObjective : public Objective {
public:
    engine::Ref<IObjectiveFlash> materialController;  // may be empty

    static void Describe(engine::Schema<CurrentInteractionObjective>& s);

    void StartObjective() override;
    void OnCameraPanned() override;

protected:
    // Listens to `won` until the scene change starts.
    void ListenForWin(engine::Event<>& won, ISceneService& sceneService);

private:
    void Report(int points);
    void Won();

    engine::SubscriptionBag listeners_;
};

}  // namespace game
