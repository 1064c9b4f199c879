#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"

namespace game {

// Base of the plain installers: another installer creates one with its container and runs
// it at once, so its bindings take their place in that container's order.
class PlainAbstractInstaller : public engine::Installer {
public:
    using engine::Installer::Installer;
};

}  // namespace game
