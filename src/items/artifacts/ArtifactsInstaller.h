#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// Fills the artifacts' own container: the facade as itself and the save service.
class ArtifactsInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
