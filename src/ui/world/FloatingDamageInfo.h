#pragma once

#include <cstdint>

#include "ui/world/FloatingTextInfo.h"

namespace game {

// A damage number; a critical hit shows it in orange, dropping in large and staying longer.
class FloatingDamageInfo : public FloatingTextInfo {
public:
    float criticalDamageDuration = 1.5F;

    static void Describe(engine::Schema<FloatingDamageInfo>& s);

    void Setup(std::int32_t amount, const engine::Transform* attachToObject, bool critical);

    std::int32_t Amount() const { return amount_; }
    bool Critical() const { return critical_; }

protected:
    void Animate(float lifetime) override;

private:
    void AnimateCritical(float lifetime);

    std::int32_t amount_ = 0;
    bool critical_ = false;
};

}  // namespace game
