#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The trade service with the offers creator and converter it reads, one each for the run.
class TradingInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
