#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

struct SaveDataCreation {
    std::shared_ptr<SaveData> record;  // null when the document could not be read
    std::string error;
    // False for a new game's record made without the configuration it derives from: it is
    // used for this run and never stored.
    bool storable = true;
};

// Turns a stored document into a record; an empty document gives the record of a new game.
class ISaveDataFactory {
public:
    virtual ~ISaveDataFactory() = default;
    virtual SaveDataCreation Create(std::string_view json, const SaveRecordType& type) = 0;
};

}  // namespace game
