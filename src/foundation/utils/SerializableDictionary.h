#pragma once

#include <concepts>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/KeyText.h"

namespace game {

// What rebuilding the entries from the stored lists ran into.
struct DictionaryRebuild {
    enum class Problem { None, LengthMismatch, DuplicateKey };
    Problem problem = Problem::None;
    std::string message;
    bool Ok() const { return problem == Problem::None; }
};

// A dictionary stored as two parallel lists, `keys` and `values`. Entries enumerate in
// insertion order. The lists are brought up to date only by the two hooks, which the JSON
// form calls around writing and reading; between those they may be stale.
template <typename TKey, typename TValue>
class SerializableDictionary {
public:
    using KeyType = TKey;
    using ValueType = TValue;
    using Entry = std::pair<const TKey, TValue>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    SerializableDictionary() = default;
    SerializableDictionary(const SerializableDictionary& other)
        : keys(other.keys), values(other.values), entries_(other.entries_) {
        Reindex();
    }
    SerializableDictionary& operator=(const SerializableDictionary& other) {
        if (this != &other) {
            keys = other.keys;
            values = other.values;
            entries_ = other.entries_;
            Reindex();
        }
        return *this;
    }
    SerializableDictionary(SerializableDictionary&& other)
        : keys(std::move(other.keys)),
          values(std::move(other.values)),
          entries_(std::move(other.entries_)) {
        Reindex();
        other.Clear();
    }
    SerializableDictionary& operator=(SerializableDictionary&& other) {
        if (this != &other) {
            keys = std::move(other.keys);
            values = std::move(other.values);
            entries_ = std::move(other.entries_);
            Reindex();
            other.Clear();
        }
        return *this;
    }
    virtual ~SerializableDictionary() = default;

    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsKey(const TKey& key) const { return index_.contains(key); }

    // Throws std::invalid_argument when the key is present already.
    void Add(TKey key, TValue value) {
        if (!TryAdd(key, std::move(value))) {
            throw std::invalid_argument(DuplicateKeyMessage(key));
        }
    }
    bool TryAdd(TKey key, TValue value) {
        if (ContainsKey(key)) {
            return false;
        }
        entries_.emplace_back(key, std::move(value));
        index_.emplace(std::move(key), std::prev(entries_.end()));
        return true;
    }
    // The value of the key, added with its default value when absent.
    TValue& operator[](const TKey& key) {
        if (const auto found = index_.find(key); found != index_.end()) {
            return found->second->second;
        }
        TryAdd(key, TValue{});
        return entries_.back().second;
    }
    // Throws std::out_of_range for an absent key.
    TValue& At(const TKey& key) { return Lookup(key)->second; }
    const TValue& At(const TKey& key) const { return Lookup(key)->second; }
    TValue* Find(const TKey& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const TValue* Find(const TKey& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        value = found ? *found : TValue{};
        return found != nullptr;
    }
    bool Remove(const TKey& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) {
            return false;
        }
        entries_.erase(found->second);
        index_.erase(found);
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Refills the lists from the entries, in enumeration order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries_) {
            keys.push_back(key);
            values.push_back(value);
        }
        OnSerializationPrepare();
    }

    // Rebuilds the entries from the lists. Lists of different lengths leave the dictionary
    // empty. A repeated key keeps its first value and every other entry is still added; the
    // report names the first repeated key.
    DictionaryRebuild OnAfterDeserialize() {
        Clear();
        DictionaryRebuild report;
        if (keys.size() != values.size()) {
            report.problem = DictionaryRebuild::Problem::LengthMismatch;
            report.message = "there are " + std::to_string(keys.size()) + " keys and " +
                             std::to_string(values.size()) +
                             " values after deserialization. Make sure that both key and value "
                             "types are serializable.";
            return report;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!TryAdd(keys[i], values[i]) && report.Ok()) {
                report.problem = DictionaryRebuild::Problem::DuplicateKey;
                report.message = DuplicateKeyMessage(keys[i]);
            }
        }
        OnSerializationComplete();
        return report;
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;

protected:
    // Called after the lists were refilled, before they are written.
    virtual void OnSerializationPrepare() {}
    // Called after the entries were rebuilt from the lists.
    virtual void OnSerializationComplete() {}

private:
    static std::string DuplicateKeyMessage(const TKey& key) {
        return "An item with the same key has already been added. Key: " + KeyText(key);
    }
    auto Lookup(const TKey& key) const {
        const auto found = index_.find(key);
        if (found == index_.end()) {
            throw std::out_of_range("The given key '" + KeyText(key) +
                                    "' was not present in the dictionary.");
        }
        return found->second;
    }
    void Reindex() {
        index_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            index_.emplace(it->first, it);
        }
    }

    std::list<Entry> entries_;
    std::map<TKey, iterator> index_;
};

}  // namespace game

namespace game {

template <typename D>
concept SerializableDictionaryType =
    std::derived_from<D, SerializableDictionary<typename D::KeyType, typename D::ValueType>>;

}  // namespace game

namespace engine {

// {"keys":[...],"values":[...]}, always written. Lists of different lengths fail the read; a
// repeated key is logged and the rest of the entries are kept.
template <game::SerializableDictionaryType D>
struct JsonConverter<D> {
    static void Write(const D& value, JsonValue& out, WriteContext& context) {
        // The write hook refills the lists (and lets subclasses complete the entries), as the
        // stored form requires; save records are never const objects.
        D& dictionary = const_cast<D&>(value);
        dictionary.OnBeforeSerialize();
        JsonValue keys;
        JsonValue values;
        WriteValue(dictionary.keys, keys, context);
        WriteValue(dictionary.values, values, context);
        out = JsonValue::MakeObject({{"keys", std::move(keys)}, {"values", std::move(values)}});
    }

    static bool Read(const JsonValue& in, D& value, ReadContext& context) {
        if (!in.IsObject()) {
            return context.TypeMismatch("object", in);
        }
        if (!ReadList(in, "keys", value.keys, context) ||
            !ReadList(in, "values", value.values, context)) {
            return false;
        }
        const game::DictionaryRebuild report = value.OnAfterDeserialize();
        switch (report.problem) {
            case game::DictionaryRebuild::Problem::None:
                return true;
            case game::DictionaryRebuild::Problem::LengthMismatch:
                return context.Fail(report.message);
            case game::DictionaryRebuild::Problem::DuplicateKey: {
                const std::string path = context.Path();
                engine::log::Error(path.empty() ? report.message : path + ": " + report.message);
            }
                return true;
        }
        return true;
    }

    static bool IsTypeDefault(const D&) { return false; }

private:
    template <typename List>
    static bool ReadList(const JsonValue& in, std::string_view name, List& list,
                         ReadContext& context) {
        const JsonValue* member = in.Find(name);
        if (member == nullptr) {
            return true;
        }
        PathGuard guard(context, name);
        return ReadValue(*member, list, context);
    }
};

}  // namespace engine
