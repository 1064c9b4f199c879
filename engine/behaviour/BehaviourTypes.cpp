/*
 * Keeps two tables, task types and variable kinds, each searchable by name or by C++ type. Both go
 * through the same two templates: AddTo ensures that a name and a type each occur once per table,
 * and FindIn does the lookups. Entries sit behind unique_ptr, so pointers handed out stay valid
 * while the tables grow.
 */
#include "engine/behaviour/BehaviourTypes.h"

#include "engine/behaviour/Composites.h"
#include "engine/behaviour/Decorators.h"
#include "engine/behaviour/Wait.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine::behaviour {
namespace {

// Linear scan; the key's type picks the compared field at compile time, and null means not found.
template <typename Entry, typename Key>
const Entry* FindIn(const std::vector<std::unique_ptr<Entry>>& entries, const Key& key) {
    for (const auto& entry : entries) {
        if constexpr (std::is_same_v<Key, std::type_index>) {
            if (entry->type == key) {
                return entry.get();
            }
        } else if (entry->name == key) {
            return entry.get();
        }
    }
    return nullptr;
}

template <typename Entry>
bool AddTo(std::vector<std::unique_ptr<Entry>>& entries, Entry entry, std::string_view what) {
    const Entry* byName = FindIn(entries, std::string_view(entry.name));
    const Entry* byType = FindIn(entries, entry.type);
    // Both lookups must hit the same entry. Registering Wait as "Wait" again returns true;
    // another, new type under "Wait" finds an entry by name but none by type and is refused. The
    // null test matters because two misses also compare equal.
    if (byName != nullptr && byName == byType) {
        return true;
    }
    if (byName != nullptr || byType != nullptr) {
        log::Error("[Behaviour] The " + std::string(what) + " \"" + entry.name +
                   "\" conflicts with the registered \"" +
                   (byName != nullptr ? byName : byType)->name + "\"");
        return false;
    }
    entries.push_back(std::make_unique<Entry>(std::move(entry)));
    return true;
}

}  // namespace

BehaviourTypes::BehaviourTypes() {
    RegisterTask<Sequence>("Sequence");
    RegisterTask<Selector>("Selector");
    RegisterTask<Parallel>("Parallel");
    RegisterTask<Inverter>("Inverter");
    RegisterTask<Repeater>("Repeater");
    RegisterTask<UntilFailure>("UntilFailure");
    RegisterTask<ReturnSuccess>("ReturnSuccess");
    RegisterTask<ReturnFailure>("ReturnFailure");
    RegisterTask<Wait>("Wait");
    RegisterVariable<bool>("bool");
    RegisterVariable<float>("float");
    RegisterVariable<int>("int");
    RegisterVariable<Vector3>("vector");
    RegisterVariable<Ref<Transform>>("transform");
}

BehaviourTypes& BehaviourTypes::Global() {
    // Built on the first call, with the built-in types registered before any caller sees it.
    static BehaviourTypes types;
    return types;
}

bool BehaviourTypes::AddTask(TaskType type) {
    return AddTo(tasks_, std::move(type), "task type");
}

bool BehaviourTypes::AddVariable(VariableKind kind) {
    return AddTo(variables_, std::move(kind), "variable kind");
}

const TaskType* BehaviourTypes::FindTask(std::string_view name) const {
    return FindIn(tasks_, name);
}

const TaskType* BehaviourTypes::FindTask(std::type_index type) const {
    return FindIn(tasks_, type);
}

const VariableKind* BehaviourTypes::FindVariable(std::string_view name) const {
    return FindIn(variables_, name);
}

const VariableKind* BehaviourTypes::FindVariable(std::type_index type) const {
    return FindIn(variables_, type);
}

std::string BehaviourTypes::VariableKindName(std::type_index type) const {
    const VariableKind* kind = FindVariable(type);
    // type.name() gives implementation-defined text, fit for messages but not for lookups.
    return kind != nullptr ? kind->name : type.name();
}

}  // namespace engine::behaviour
