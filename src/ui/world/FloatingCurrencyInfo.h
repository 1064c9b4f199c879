#pragma once

#include <cstdint>

#include "ui/world/FloatingTextInfo.h"

namespace game {

// A currency gain: "+" and the amount, for 1.2 s, rising higher than other texts.
class FloatingCurrencyInfo : public FloatingTextInfo {
public:
    static constexpr float kLifetime = 1.2F;
    static constexpr float kCurrencyRise = 3.2F;

    static void Describe(engine::Schema<FloatingCurrencyInfo>& s) { s.Base<FloatingTextInfo>(); }

    void Setup(std::int32_t amount, const engine::Transform* attachToObject);

protected:
    engine::Vector3 AnimationMoveOffset() const override;
};

}  // namespace game
