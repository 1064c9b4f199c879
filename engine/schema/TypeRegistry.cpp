#include "engine/schema/TypeRegistry.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/TextHash.h"
#include "engine/core/TypeHash.h"

namespace engine {

namespace {

// The process-wide registry holds thousands of types that scene files, records and injection
// look up by the thousand, so it keeps them hashed; a registry of a test's own is scanned.
// Names are views of the entries' own, which live as long as the index.
struct TypeIndex {
    std::unordered_map<std::string_view, const TypeEntry*, TextHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeEntry*, TypeHash> byType;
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

// An entry whose name or type is registered already: true when it is the same pair again;
// a conflict is logged and refused.
bool AdmitsAgain(const TypeEntry& entry, const TypeEntry* byName, const TypeEntry* byType) {
    if (byName != nullptr && byName == byType) {
        return true;
    }
    log::Error("TypeRegistry: \"" + entry.name + "\" conflicts with the registered type \"" +
               (byName != nullptr ? byName : byType)->name + "\"");
    return false;
}

}  // namespace

// Never destroyed, like its index: the exit frees no entry.
TypeRegistry& TypeRegistry::Global() {
    static auto* registry = new TypeRegistry();
    return *registry;
}

bool TypeRegistry::Add(TypeEntry entry) {
    if (this == &Global()) {
        return AddIndexed(std::move(entry));
    }
    const TypeEntry* byName = Find(entry.name);
    const TypeEntry* byType = Find(entry.type);
    if (byName != nullptr || byType != nullptr) {
        return AdmitsAgain(entry, byName, byType);
    }
    entries_.push_back(std::make_unique<TypeEntry>(std::move(entry)));
    return true;
}

// Looks the name and the type up by inserting them, so each is hashed once; a refused entry
// takes its insertions back.
bool TypeRegistry::AddIndexed(TypeEntry entry) {
    TypeIndex& index = GlobalIndex();
    auto added = std::make_unique<TypeEntry>(std::move(entry));
    const auto [named, newName] = index.byName.try_emplace(added->name, added.get());
    const auto [typed, newType] = index.byType.try_emplace(added->type, added.get());
    if (newName && newType) {
        entries_.push_back(std::move(added));
        return true;
    }
    const TypeEntry* byName = newName ? nullptr : named->second;
    const TypeEntry* byType = newType ? nullptr : typed->second;
    if (newName) {
        index.byName.erase(named);
    }
    if (newType) {
        index.byType.erase(typed);
    }
    return AdmitsAgain(*added, byName, byType);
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
