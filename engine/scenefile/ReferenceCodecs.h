#pragma once

// How handle fields read and write local ids inside one template scope (internal).

#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "engine/schema/TypeRegistry.h"

namespace engine {

// Local ids as views of the ids the template's nodes and components hold, which stay in place
// while it is checked and while its copies are built: no id is copied per check or copy.
template <typename Value>
using LocalIds = std::unordered_map<std::string_view, Value>;

// A readable name for a type in messages: its registered name, else the C++ name.
std::string TypeDisplayName(std::type_index type, const TypeRegistry& types);

// Checks that every reference names an id of the file whose object or component fits the
// field, without any live object.
class ValidatingCodec final : public IReferenceCodec {
public:
    struct Target {
        const NodeSpec* node = nullptr;            // an object ...
        const ComponentSpec* component = nullptr;  // ... or one of its components
    };

    explicit ValidatingCodec(const TypeRegistry& types) : types_(types) {}
    // False when the id is taken already. The id is the target's own, and must stay in place.
    bool Add(const std::string& id, Target target);

    void WriteReference(const Object& target, JsonValue& out) override;
    bool ReadReference(const JsonValue& in, const ReferenceTarget& target, void*& resolved,
                       ReadContext& context) override;

private:
    const TypeRegistry& types_;
    LocalIds<Target> ids_;
};

// Resolves ids to the objects and components just built for one template scope; a clone's
// references to targets outside the cloned tree resolve through the externals.
class BuildingCodec final : public IReferenceCodec {
public:
    BuildingCodec(const TypeRegistry& types, const std::vector<Ref<Object>>& externals)
        : types_(types), externals_(externals) {}
    // The id is the template's, and must stay in place while the copy is built.
    void Add(const std::string& id, Object& object) { ids_[id] = &object; }

    void WriteReference(const Object& target, JsonValue& out) override;
    bool ReadReference(const JsonValue& in, const ReferenceTarget& target, void*& resolved,
                       ReadContext& context) override;

private:
    const TypeRegistry& types_;
    const std::vector<Ref<Object>>& externals_;
    LocalIds<Object*> ids_;
};

// Writes references into a live tree as local ids and the rest as externals.
class SnapshotCodec final : public IReferenceCodec {
public:
    void Add(const Object& object, std::string id) { ids_[&object] = std::move(id); }
    const std::string& IdOf(const Object& object) const { return ids_.at(&object); }
    std::vector<Ref<Object>> TakeExternals() { return std::move(externals_); }

    void WriteReference(const Object& target, JsonValue& out) override;
    bool ReadReference(const JsonValue& in, const ReferenceTarget& target, void*& resolved,
                       ReadContext& context) override;

private:
    std::unordered_map<const Object*, std::string> ids_;
    std::vector<Ref<Object>> externals_;
};

}  // namespace engine
