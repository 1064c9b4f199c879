#pragma once

#include <functional>
#include <string>

#include "ui/world/FloatingPresenter.h"

namespace game {

// A short floating hint (a too-low level, say): 1.2 s at full opacity, then a 0.15 s fade.
class FloatingInfo : public FloatingPresenter {
public:
    static constexpr float kHoldSeconds = 1.2F;
    static constexpr float kFadeSeconds = 0.15F;

    // onComplete runs once the hint has faded.
    void Show(std::string text, const engine::Vector3& at, std::function<void()> onComplete);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace game
