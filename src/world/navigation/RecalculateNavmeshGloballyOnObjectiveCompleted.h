#pragma once

#include "world/navigation/ObjectiveRescan.h"

namespace game {

// Rescans the whole grid once its objective is done: when it completes, or as the scene
// comes up with it done.
class RecalculateNavmeshGloballyOnObjectiveCompleted final : public ObjectiveRescan {
public:
    static void Describe(engine::Schema<RecalculateNavmeshGloballyOnObjectiveCompleted>& s) {
        s.Base<ObjectiveRescan>();
    }

private:
    void Constructed() override { RescanIfCompleted(kSceneStartDelay); }
    std::function<void(INavigationService&)> Rescan() override;
};

}  // namespace game
