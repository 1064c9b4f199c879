#pragma once

namespace game {

class SaveRecordType;

// Base of every save record. The save service calls OnLoad after every load of a record.
class SaveData {
public:
    SaveData() = default;
    SaveData(const SaveData&) = default;
    SaveData(SaveData&&) = default;
    SaveData& operator=(const SaveData&) = default;
    SaveData& operator=(SaveData&&) = default;
    virtual ~SaveData() = default;

    virtual void OnLoad() {}
    // The stored type of this very object (a derived record answers its own type).
    virtual const SaveRecordType& RecordType() const = 0;
};

}  // namespace game
