#pragma once

#include "world/navigation/ObjectiveRescan.h"

namespace game {

// Rescans the grid around itself once its objective is done: when it completes, and each
// time it is enabled with the objective done.
class RequestNavigationRescanOnObjectiveCompleted final : public ObjectiveRescan {
public:
    static constexpr float kRescanSize = 8.0F;

    static void Describe(engine::Schema<RequestNavigationRescanOnObjectiveCompleted>& s) {
        s.Base<ObjectiveRescan>();
    }

    void OnEnable() override;

private:
    std::function<void(INavigationService&)> Rescan() override;
};

}  // namespace game
