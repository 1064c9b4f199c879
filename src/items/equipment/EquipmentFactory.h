#pragma once

#include <optional>
#include <string>

#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "persistence/records/ItemRecords.h"

namespace game {

// Makes pieces over the configuration database; keeps no state between calls.
class EquipmentFactory final : public IEquipmentFactory {
public:
    using Deps = engine::Deps<IConfigsService>;
    using Contracts = engine::Contracts<IEquipmentFactory>;

    explicit EquipmentFactory(IConfigsService& configsService) : configsService_(configsService) {}

    // An excluded quality steps down once (never below Common), its grade held to the lower
    // quality's highest grade.
    std::optional<Equipment> CreateEquipment(const std::string& configId,
                                             const QualityGrade& quality, int upgradeLevel,
                                             const std::optional<std::string>& id) override;
    std::optional<Equipment> CreateEquipmentByTargetCP(const std::string& itemConfigId,
                                                       int targetCP) override;

private:
    IConfigsService& configsService_;
};

}  // namespace game
