#pragma once

#include <memory>

#include "persistence/save/ISaveDataInitializer.h"

namespace game {

// A new game has nothing to convert and starts with the tutorial zone and the camp hub.
class GameSaveDataV2Initializer final : public ISaveDataInitializer {
public:
    const SaveRecordType& RecordType() const override;
    std::shared_ptr<SaveData> Create() override;
};

}  // namespace game
