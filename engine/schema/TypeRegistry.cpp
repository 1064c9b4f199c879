#include "engine/schema/TypeRegistry.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/TextHash.h"

namespace engine {

namespace {

// The process-wide registry holds thousands of types that scene files, records and injection
// look up by the thousand, so it keeps them hashed; a registry of a test's own is scanned.
struct TypeIndex {
    std::unordered_map<std::string, const TypeEntry*, TextHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeEntry*> byType;
};

// Never destroyed, so a lookup made while the process exits still finds its types.
TypeIndex& GlobalIndex() {
    static auto* index = new TypeIndex();
    return *index;
}

template <typename Map, typename Key>
const TypeEntry* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

}  // namespace

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

bool TypeRegistry::Add(TypeEntry entry) {
    const TypeEntry* byName = Find(entry.name);
    const TypeEntry* byType = Find(entry.type);
    if (byName != nullptr && byName == byType) {
        return true;
    }
    if (byName != nullptr || byType != nullptr) {
        log::Error("TypeRegistry: \"" + entry.name + "\" conflicts with the registered type \"" +
                   (byName != nullptr ? byName : byType)->name + "\"");
        return false;
    }
    entries_.push_back(std::make_unique<TypeEntry>(std::move(entry)));
    if (this == &Global()) {
        const TypeEntry* added = entries_.back().get();
        GlobalIndex().byName.emplace(added->name, added);
        GlobalIndex().byType.emplace(added->type, added);
    }
    return true;
}

const TypeEntry* TypeRegistry::Find(std::string_view name) const {
    if (this == &Global()) {
        return Lookup(GlobalIndex().byName, name);
    }
    for (const auto& entry : entries_) {
        if (entry->name == name) {
            return entry.get();
        }
    }
    return nullptr;
}

const TypeEntry* TypeRegistry::Find(std::type_index type) const {
    if (this == &Global()) {
        return Lookup(GlobalIndex().byType, type);
    }
    for (const auto& entry : entries_) {
        if (entry->type == type) {
            return entry.get();
        }
    }
    return nullptr;
}

}  // namespace engine
