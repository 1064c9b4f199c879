#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The race's child container: the facade, then its time, save, progress, player, analytics and
// bot-skins services and the participants factory, each single.
class RaceEventInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
