#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/schema/Record.h"

namespace game {

class SaveData;

// One stored record type: the key of its document and the way a record becomes that document
// and back.
class SaveRecordType {
public:
    SaveRecordType(const SaveRecordType&) = delete;
    SaveRecordType& operator=(const SaveRecordType&) = delete;
    virtual ~SaveRecordType() = default;

    // The record type's short name, case-sensitive.
    const std::string& Key() const { return key_; }

    // A record from the type's parameterless constructor.
    virtual std::shared_ptr<SaveData> Create() const = 0;
    // The persistence form of a record of this type.
    virtual std::string Write(const SaveData& record) const = 0;
    // Reads a document over the record; a failed read leaves the record unchanged.
    virtual engine::ReadResult Read(std::string_view document, SaveData& record) const = 0;
    // True for a record of this type or of a type derived from it.
    virtual bool Holds(const SaveData& record) const = 0;

protected:
    explicit SaveRecordType(std::string key) : key_(std::move(key)) {}

private:
    std::string key_;
};

}  // namespace game
