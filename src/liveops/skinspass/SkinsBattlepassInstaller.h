#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The skins battle pass's child container: the facade, then the page, level-reward,
// page-reward, calculator and save services, each single.
class SkinsBattlepassInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
