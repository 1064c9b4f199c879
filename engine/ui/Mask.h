#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks a rectangle whose children are drawn clipped to it. Headless nothing is drawn, so it
// changes neither drawing records nor hit tests.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
