#pragma once

#include <string>

namespace game {

// A level whose end is reported to the attribution SDK with this token.
struct AdjustLevelEndTokens {
    int endLevel = 0;
    std::string endToken;

    friend bool operator==(const AdjustLevelEndTokens&, const AdjustLevelEndTokens&) = default;
};

}  // namespace game
