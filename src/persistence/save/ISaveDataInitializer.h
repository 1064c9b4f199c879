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
    // Null (with a logged error) when the configuration the record derives from did not
    // load: such a record must not be stored, a later start makes it again.
    virtual std::shared_ptr<SaveData> Create() = 0;
};

}  // namespace game
