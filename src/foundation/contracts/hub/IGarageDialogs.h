#pragma once

#include <functional>

namespace game {

// The garage dialog, for the features below the hub that send the player there.
class IGarageDialogs {
public:
    virtual ~IGarageDialogs() = default;
    // Opens the garage; onClose runs once it closes.
    virtual void OpenGarageDialog(std::function<void()> onClose) = 0;
};

}  // namespace game
