#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The mini-games' child container: the facade, the boards and the three games.
class MiniGamesInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
