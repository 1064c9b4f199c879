#pragma once

#include <stdexcept>

#include "foundation/contracts/config/FramerateTypeId.h"

namespace test_support {

// Frames per second of the shipped rates, for quality-service doubles.
inline int ShippedFramerate(game::FramerateTypeId framerate) {
    switch (framerate) {
        case game::FramerateTypeId::Low:
            return 30;
        case game::FramerateTypeId::Mid:
            return 60;
        case game::FramerateTypeId::Max:
            return 150;
        default:
            throw std::out_of_range("Framerate");
    }
}

}  // namespace test_support
