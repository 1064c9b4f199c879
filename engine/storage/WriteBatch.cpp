/*
 * Records changes as an ordered list of operations without touching a store. The typed setters
 * funnel into Set, and each method here returns the batch itself so that calls can be chained.
 * Entries are not merged: setting one key twice keeps both, and their order decides.
 */
#include "engine/storage/WriteBatch.h"

#include <utility>

namespace engine {

WriteBatch& WriteBatch::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

WriteBatch& WriteBatch::SetInt(std::string_view key, std::int32_t value) {
    // Widened so that the value has the same kind as one from SetInt64.
    return Set(key, static_cast<std::int64_t>(value));
}

WriteBatch& WriteBatch::SetInt64(std::string_view key, std::int64_t value) {
    return Set(key, value);
}

WriteBatch& WriteBatch::SetFloat(std::string_view key, float value) {
    return Set(key, value);
}

WriteBatch& WriteBatch::Set(std::string_view key, StoredValue value) {
    ops_.push_back({OpKind::Set, std::string(key), std::move(value)});
    return *this;
}

WriteBatch& WriteBatch::Delete(std::string_view key) {
    // The value stays a default StoredValue, an empty string, so readers of Ops() must go by
    // `kind`.
    ops_.push_back({OpKind::Delete, std::string(key), {}});
    return *this;
}

WriteBatch& WriteBatch::DeleteAll() {
    ops_.push_back({OpKind::DeleteAll, {}, {}});
    return *this;
}

WriteBatch& WriteBatch::Append(WriteBatch other) {
    if (ops_.empty()) {
        ops_ = std::move(other.ops_);
    } else {
        ops_.insert(ops_.end(), std::make_move_iterator(other.ops_.begin()),
                    std::make_move_iterator(other.ops_.end()));
    }
    return *this;
}

}  // namespace engine
