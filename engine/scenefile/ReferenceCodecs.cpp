/*
 * Handles references between objects in their JSON form, at three stages that share one syntax.
 * ValidatingCodec checks ids and types against the specs before anything is built, SnapshotCodec
 * writes the references of a live tree, and BuildingCodec turns them into pointers to the built
 * objects. A reference names a local id or, in snapshots, an index into a list of outside objects.
 * Ids must be added before references to them are read, which is what allows forward references.
 */
#include "engine/scenefile/ReferenceCodecs.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/core/CappedName.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr std::string_view kReferenceForm = "expected {\"ref\": \"local id\"}";

// The id of {"ref": "id"}, or the index of a clone's {"external": n}.
struct ReferenceText {
    std::string_view id;  // in the text read
    std::optional<std::size_t> external;
};

// Accepts an object with exactly one member. On success either the id is non-empty or external is
// set, and callers tell the two forms apart by testing external.
bool ParseReference(const JsonValue& in, ReferenceText& out, ReadContext& context) {
    if (!in.IsObject() || in.AsObject().size() != 1) {
        return context.Fail(kReferenceForm);
    }
    const JsonMember& member = in.AsObject().front();
    if (member.name == "ref" && member.value.IsString() && !member.value.AsString().empty()) {
        out.id = member.value.AsString();
        return true;
    }
    if (member.name == "external" && member.value.IsNumber()) {
        const std::string& text = member.value.AsNumberText();
        std::size_t index = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), index);
        // The whole number text must be consumed. "1.5" stops at the dot and is refused, as are a
        // minus sign and a value too large for size_t.
        if (result.ec == std::errc() && result.ptr == text.data() + text.size()) {
            out.external = index;
            return true;
        }
    }
    return context.Fail(kReferenceForm);
}

// Every object and component derives from these bases, so such a target needs no look at the
// component list.
bool IsObjectBase(std::type_index type) {
    return type == typeid(Object) || type == typeid(Component);
}

bool ComponentFits(const TypeEntry& entry, std::type_index target) {
    return IsObjectBase(target) || entry.schema().IsA(target);
}

// An object id stands for the object itself, its transform or its first fitting component.
bool NodeFits(const NodeSpec& node, std::type_index target) {
    if (IsObjectBase(target) || target == typeid(GameObject) || target == typeid(Transform)) {
        return true;
    }
    // An instance node gets its components from the nested template, possibly through several
    // levels, so the search runs on the node that finally supplies them.
    const NodeSpec* effective = &node;
    while (effective->instanceOf) {
        effective = &effective->instanceOf->Roots().front();
    }
    for (const ComponentSpec& component : effective->components) {
        if (ComponentFits(*component.type, target)) {
            return true;
        }
    }
    return false;
}

void* ResolveOn(Object& object, const ReferenceTarget& target) {
    // The object itself is tried before its components, and among those the first match in order
    // wins.
    if (void* direct = target.fromObject(&object)) {
        return direct;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        for (std::size_t i = 0; i < gameObject->ComponentCount(); ++i) {
            if (void* match = target.fromObject(gameObject->ComponentAt(i))) {
                return match;
            }
        }
    }
    return nullptr;
}

}  // namespace

// Prefers the registered name, then the demangled one, and falls back to the raw type name if
// demangling fails.
std::string TypeDisplayName(std::type_index type, const TypeRegistry& types) {
    if (const TypeEntry* entry = types.Find(type)) {
        return entry->name;
    }
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

// Returns false for a duplicate id and keeps the first target.
bool ValidatingCodec::Add(const std::string& id, Target target) {
    return ids_.emplace(id, target).second;
}

void ValidatingCodec::WriteReference(const Object&, JsonValue& out) {
    out = JsonValue::Null();
}

// Only the return value carries the verdict: resolved stays null even on success, since no object
// exists yet to point at.
bool ValidatingCodec::ReadReference(const JsonValue& in, const ReferenceTarget& target,
                                    void*& resolved, ReadContext& context) {
    resolved = nullptr;
    ReferenceText reference;
    if (!ParseReference(in, reference, context)) {
        return false;
    }
    // Outside indices mean something only together with a snapshot's list, so a file may not use
    // them.
    if (reference.external) {
        return context.Fail(kReferenceForm);
    }
    const auto it = ids_.find(reference.id);
    if (it == ids_.end()) {
        return context.Fail("dangling reference: no object or component has the id \"" +
                            CappedName(reference.id) + "\"");
    }
    const Target& found = it->second;
    // A set component pointer marks a component's id; otherwise the id belongs to a node, which
    // may also stand for one of its components.
    const bool fits = found.component != nullptr
                          ? ComponentFits(*found.component->type, target.type)
                          : NodeFits(*found.node, target.type);
    if (!fits) {
        return context.Fail("\"" + CappedName(reference.id) + "\" is not a " +
                            TypeDisplayName(target.type, types_));
    }
    return true;
}

void BuildingCodec::WriteReference(const Object&, JsonValue& out) {
    out = JsonValue::Null();
}

bool BuildingCodec::ReadReference(const JsonValue& in, const ReferenceTarget& target,
                                  void*& resolved, ReadContext& context) {
    resolved = nullptr;
    ReferenceText reference;
    if (!ParseReference(in, reference, context)) {
        return false;
    }
    Object* object = nullptr;
    if (reference.external) {
        // Indices count from 0, so with two externals only 0 and 1 pass.
        if (*reference.external >= externals_.size()) {
            return context.Fail(kReferenceForm);
        }
        object = externals_[*reference.external].Get();
        if (object == nullptr) {
            return true;  // the outside target died meanwhile: an empty handle
        }
    } else {
        const auto it = ids_.find(reference.id);
        if (it == ids_.end()) {
            return context.Fail("dangling reference: no object or component has the id \"" +
                                CappedName(reference.id) + "\"");
        }
        object = it->second;
    }
    // The type is checked again on the real object, because an id says nothing about what the
    // field expects.
    resolved = ResolveOn(*object, target);
    if (resolved == nullptr) {
        return context.Fail("\"" + CappedName(reference.id) + "\" is not a " +
                            TypeDisplayName(target.type, types_));
    }
    return true;
}

void SnapshotCodec::WriteReference(const Object& target, JsonValue& out) {
    // Targets inside the copied tree are written by id, so the clone's references point at its own
    // objects.
    if (const auto it = ids_.find(&target); it != ids_.end()) {
        out = JsonValue::MakeObject({{"ref", JsonValue::String(it->second)}});
        return;
    }
    // Each write appends an entry without looking for an earlier one: two references to the same
    // outside object get indices 0 and 1. The index written is that of the entry just added.
    externals_.emplace_back(const_cast<Object*>(&target));
    out = JsonValue::MakeObject({{"external", JsonValue::Unsigned(externals_.size() - 1)}});
}

bool SnapshotCodec::ReadReference(const JsonValue&, const ReferenceTarget&, void*& resolved,
                                  ReadContext& context) {
    resolved = nullptr;
    return context.Fail("a snapshot is only written");
}

}  // namespace engine
