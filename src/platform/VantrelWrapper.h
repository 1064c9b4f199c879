#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "platform/sdk/VantrelManager.h"

namespace game {

// The injectable face of the SDK manager for game services.
class VantrelWrapper final : public IVantrelWrapper {
public:
    using Deps = engine::Deps<VantrelManager>;
    using Contracts = engine::Contracts<IVantrelWrapper>;

    explicit VantrelWrapper(VantrelManager& manager) : manager_(manager) {}

    bool Initialized() const override { return manager_.Initialized(); }
    int GetServerTime() override { return manager_.GetServerTime(); }
    const VantrelInfo* GetVantrelInfo() const override { return manager_.Info(); }

private:
    VantrelManager& manager_;
};

}  // namespace game
