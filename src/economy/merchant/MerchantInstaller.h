#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The hub's merchant: its sales, its daily assortment (ticked) and the offer factory.
class MerchantInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
