#pragma once

#include <string>

namespace game {

enum class TabType { Left = 0, Right = 1 };

// Whether a tab refuses a tap, and the localization key of what it says then (empty: nothing).
struct TabState {
    bool isLocked = false;
    std::string message;

    static const TabState Unlocked;
};

inline const TabState TabState::Unlocked{};

}  // namespace game
