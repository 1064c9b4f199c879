/*
 * Checks that both ends of a start value are finite.
 */
#include "engine/render/MinMaxValue.h"

#include <cmath>

namespace engine {

bool MinMaxValue::IsFinite() const {
    return std::isfinite(min) && std::isfinite(max);
}

}  // namespace engine
