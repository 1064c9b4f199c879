#pragma once

// Included by the record sources that define their type's Type(); records themselves only
// need SaveRecordType.h.

#include <memory>
#include <string>
#include <string_view>

#include "engine/schema/Record.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

template <typename T>
class SaveRecordTypeOf final : public SaveRecordType {
public:
    explicit SaveRecordTypeOf(std::string key) : SaveRecordType(std::move(key)) {}

    std::shared_ptr<SaveData> Create() const override { return std::make_shared<T>(); }
    std::string Write(const SaveData& record) const override {
        return engine::ToJson(static_cast<const T&>(record));
    }
    // A document that is not a JSON object (such as a bare null) does not hold a record.
    engine::ReadResult Read(std::string_view document, SaveData& record) const override {
        const engine::JsonParseResult parsed = engine::ParseJson(document);
        if (!parsed.Ok()) {
            return {parsed.error, {}};
        }
        if (!parsed.value.IsObject()) {
            return {"expected a JSON object, got " +
                        std::string(engine::JsonValue::KindName(parsed.value.GetKind())),
                    {}};
        }
        return engine::FromJsonValue(parsed.value, static_cast<T&>(record));
    }
    bool Holds(const SaveData& record) const override {
        return dynamic_cast<const T*>(&record) != nullptr;
    }
};

}  // namespace game
