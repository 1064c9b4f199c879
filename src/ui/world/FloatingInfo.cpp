#include "ui/world/FloatingInfo.h"

#include <utility>

namespace game {

void FloatingInfo::Show(std::string text, const engine::Vector3& at,
                        std::function<void()> onComplete) {
    text_ = std::move(text);
    SetPosition(at);
    Begin(kHoldSeconds, kFadeSeconds, std::move(onComplete));
}

}  // namespace game
