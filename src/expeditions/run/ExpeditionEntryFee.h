#pragma once

#include <optional>

#include "engine/di/Declarations.h"
#include "expeditions/run/IExpeditionEntryFee.h"

namespace game {

class IInventory;

// The held price of a level, paid from the inventory's gas with the entry's source.
class ExpeditionEntryFee final : public IExpeditionEntryFee {
public:
    using Deps = engine::Deps<IInventory>;
    using Contracts = engine::Contracts<IExpeditionEntryFee>;

    explicit ExpeditionEntryFee(IInventory& inventory) : inventory_(inventory) {}

    void Hold(ExpeditionZoneName zone, int levelIndex, int gas) override;
    bool Pay(ExpeditionZoneName zone, int levelIndex) override;
    void Drop() override { held_.reset(); }

private:
    struct Held {
        ExpeditionZoneName zone;
        int levelIndex;
        int gas;
    };

    IInventory& inventory_;
    std::optional<Held> held_;
};

}  // namespace game
