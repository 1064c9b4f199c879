#pragma once

#include <optional>
#include <string>

namespace game {

// What the current objective asks the player to gather, when it is a gather objective.
class IGatherObjectiveNeed {
public:
    struct Need {
        std::string resourceKey;
        int targetAmount = 0;
    };

    virtual ~IGatherObjectiveNeed() = default;
    virtual std::optional<Need> CurrentGatherNeed() = 0;
};

}  // namespace game
