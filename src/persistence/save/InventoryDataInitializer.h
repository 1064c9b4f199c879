#pragma once

#include <memory>

#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "persistence/save/ISaveDataInitializer.h"

namespace game {

// A new game owns the harvest tool at level 1 and holds it.
class InventoryDataInitializer final : public ISaveDataInitializer {
public:
    using Deps = engine::Deps<IConfigsService>;

    explicit InventoryDataInitializer(IConfigsService& configsService)
        : configsService_(configsService) {}

    const SaveRecordType& RecordType() const override;
    std::shared_ptr<SaveData> Create() override;

private:
    IConfigsService& configsService_;
};

}  // namespace game
