#pragma once

#include <memory>

#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

// Makes the record of a new game for one record type.
class ISaveDataInitializer {
public:
    virtual ~ISaveDataInitializer() = default;
    virtual const SaveRecordType& RecordType() const = 0;
    virtual std::shared_ptr<SaveData> Create() = 0;
};

}  // namespace game
