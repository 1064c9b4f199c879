/*
 * Builds the typed getters and setters on the three operations a store supplies: Find, Apply and
 * Flush. A read calls Find once and accepts the value only if it has the requested kind; nothing
 * is converted between kinds. A setter or delete wraps its change in a one-operation batch and
 * returns what Apply reports, without calling Flush.
 */
#include "engine/storage/StoredSettings.h"

#include <limits>

namespace engine {
namespace {

// Points into `value`, so callers keep the optional in a local for as long as they use the result.
// Null for an absent key and for another kind.
template <typename T>
const T* Holding(const std::optional<StoredValue>& value) {
    return value ? std::get_if<T>(&*value) : nullptr;
}

}  // namespace

std::string IStoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto value = Find(key);
    const auto* text = Holding<std::string>(value);
    return text ? *text : std::string(defaultValue);
}

std::int32_t IStoredSettings::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto value = Find(key);
    const auto* number = Holding<std::int64_t>(value);
    // Range check before narrowing: a stored 3000000000 gives the default here, while GetInt64
    // returns it whole.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max()) {
        return defaultValue;
    }
    return static_cast<std::int32_t>(*number);
}

std::int64_t IStoredSettings::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    const auto value = Find(key);
    const auto* number = Holding<std::int64_t>(value);
    return number ? *number : defaultValue;
}

float IStoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    const auto value = Find(key);
    const auto* number = Holding<float>(value);
    return number ? *number : defaultValue;
}

bool IStoredSettings::Holds(std::string_view key, std::string_view text) const {
    const auto value = Find(key);
    const auto* stored = Holding<std::string>(value);
    // A missing key or a number never matches, not even an empty text.
    return stored && *stored == text;
}

void IStoredSettings::ApplyInBackground(WriteBatch batch,
                                        std::function<void(const StorageResult&)> done) {
    // Flush runs only after a successful Apply, so `done` gets the first failure. It is called
    // unchecked and must hold a callable.
    StorageResult result = Apply(batch);
    if (result) {
        result = Flush();
    }
    done(result);
}

StorageResult IStoredSettings::SetString(std::string_view key, std::string_view value) {
    return Apply(WriteBatch().SetString(key, value));
}

StorageResult IStoredSettings::SetInt(std::string_view key, std::int32_t value) {
    return Apply(WriteBatch().SetInt(key, value));
}

StorageResult IStoredSettings::SetInt64(std::string_view key, std::int64_t value) {
    return Apply(WriteBatch().SetInt64(key, value));
}

StorageResult IStoredSettings::SetFloat(std::string_view key, float value) {
    return Apply(WriteBatch().SetFloat(key, value));
}

StorageResult IStoredSettings::DeleteKey(std::string_view key) {
    return Apply(WriteBatch().Delete(key));
}

StorageResult IStoredSettings::DeleteAll() {
    return Apply(WriteBatch().DeleteAll());
}

}  // namespace engine
