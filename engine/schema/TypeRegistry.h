#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/schema/Schema.h"

namespace engine {

class Component;

// A type known by name: its schema and how to make one.
struct TypeEntry {
    std::string name;
    std::type_index type;
    // Builds the schema on the first call and keeps it: a run reads only some of the types
    // it registers.
    const RecordSchema& (*schema)();
    // A default-constructed value (records, configuration assets); empty for components and
    // types without a default constructor.
    std::shared_ptr<void> (*create)() = nullptr;
    // A fresh component, not yet on any object; empty for other types.
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    // A component of this type as a pointer to the type itself (what the schema reads and
    // writes); null for other types.
    void* (*fromComponent)(Component*) = nullptr;
    const void* (*fromConstComponent)(const Component*) = nullptr;
};

// Types by name and by C++ type, for scene files, templates, configuration assets and
// injection. Names are unique; registering the same type under the same name again is a no-op.
class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The process-wide registry that scene files use unless given another.
    static TypeRegistry& Global();

    template <Described T>
    bool Register(std::string name) {
        TypeEntry entry{std::move(name), typeid(T), &RecordSchemaOf<T>};
        if constexpr (std::is_base_of_v<Component, T>) {
            if constexpr (std::is_default_constructible_v<T>) {
                entry.createComponent = []() -> std::unique_ptr<Component> {
                    return std::unique_ptr<Component>(new T());
                };
            }
            entry.fromComponent = [](Component* c) -> void* { return static_cast<T*>(c); };
            entry.fromConstComponent = [](const Component* c) -> const void* {
                return static_cast<const T*>(c);
            };
        } else if constexpr (std::is_default_constructible_v<T>) {
            entry.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        return Add(std::move(entry));
    }

    // Refuses (false, logged) a name or type already registered as something else.
    bool Add(TypeEntry entry);

    const TypeEntry* Find(std::string_view name) const;
    const TypeEntry* Find(std::type_index type) const;
    template <typename T>
    const TypeEntry* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // In registration order.
    const std::vector<std::unique_ptr<TypeEntry>>& Entries() const { return entries_; }

private:
    bool AddIndexed(TypeEntry entry);

    std::vector<std::unique_ptr<TypeEntry>> entries_;
};

}  // namespace engine
