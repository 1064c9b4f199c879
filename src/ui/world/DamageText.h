#pragma once

#include <cstdint>

#include "ui/world/FloatingPresenter.h"

namespace game {

// A floating damage number over the hit object.
class DamageText : public FloatingPresenter {
public:
    static constexpr float kHoldSeconds = 0.6F;
    static constexpr float kFadeSeconds = 0.3F;

    void Show(std::int32_t amount, const engine::Vector3& at, bool critical);
    std::int32_t Amount() const { return amount_; }
    bool Critical() const { return critical_; }

private:
    std::int32_t amount_ = 0;
    bool critical_ = false;
};

}  // namespace game
