#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// Fills the refund's own container: the facade as itself, the strategy factory with its
// interface and itself.
class EquipmentRefundInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
