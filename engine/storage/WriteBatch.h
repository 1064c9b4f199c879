#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StoredValue.h"

namespace engine {

// Changes applied together: after a crash either all of them are stored or none.
// Operations apply in the order they were added.
class WriteBatch {
public:
    enum class OpKind { Set, Delete, DeleteAll };
    struct Op {
        OpKind kind;
        std::string key;
        StoredValue value;
    };

    WriteBatch& SetString(std::string_view key, std::string_view value);
    WriteBatch& SetInt(std::string_view key, std::int32_t value);
    WriteBatch& SetInt64(std::string_view key, std::int64_t value);
    WriteBatch& SetFloat(std::string_view key, float value);
    WriteBatch& Set(std::string_view key, StoredValue value);
    WriteBatch& Delete(std::string_view key);
    WriteBatch& DeleteAll();
    // Adds the other batch's operations after these.
    WriteBatch& Append(WriteBatch other);

    bool Empty() const { return ops_.empty(); }
    std::size_t Size() const { return ops_.size(); }
    const std::vector<Op>& Ops() const { return ops_; }

private:
    std::vector<Op> ops_;
};

}  // namespace engine
