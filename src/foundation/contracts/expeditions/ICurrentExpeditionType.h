#pragma once

#include "foundation/contracts/expeditions/ExpeditionType.h"

namespace game {

// Whether the current run is a regular expedition or a boss fight; the zones facade answers.
class ICurrentExpeditionType {
public:
    virtual ~ICurrentExpeditionType() = default;
    virtual ExpeditionType GetCurrentType() const = 0;
};

}  // namespace game
