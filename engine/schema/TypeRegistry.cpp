#include "engine/schema/TypeRegistry.h"

#include "engine/core/Log.h"

namespace engine {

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
    return true;
}

const TypeEntry* TypeRegistry::Find(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (entry->name == name) {
            return entry.get();
        }
    }
    return nullptr;
}

const TypeEntry* TypeRegistry::Find(std::type_index type) const {
    for (const auto& entry : entries_) {
        if (entry->type == type) {
            return entry.get();
        }
    }
    return nullptr;
}

}  // namespace engine
