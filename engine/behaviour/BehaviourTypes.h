#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/behaviour/Task.h"
#include "engine/behaviour/Variable.h"
#include "engine/schema/Record.h"

namespace engine::behaviour {

// A task type known by name: its declared fields and how to make a fresh one.
struct TaskType {
    std::string name;
    std::type_index type;
    const RecordSchema& (*schema)();  // built on the first call, then kept
    std::unique_ptr<Task> (*create)();
    void* (*fields)(Task*);  // the task as its own type, what the schema reads
};

// A kind of shared variable known by name ("bool", "float", ...): a fresh variable from its
// JSON value, and the JSON of a value given in code.
struct VariableKind {
    std::string name;
    std::type_index type;
    std::unique_ptr<VariableBase> (*create)(const VariableKind& kind, std::string name,
                                            const JsonValue& value, ReadContext& context);
};

// The table tree assets resolve task types and variable kinds through. The built-in tasks
// and the variable kinds bool, float, int, vector and transform are there from the start;
// other areas register their own. Registering the same type under the same name again is a
// no-op; a name or type taken by another is refused (logged).
class BehaviourTypes {
public:
    BehaviourTypes();
    BehaviourTypes(const BehaviourTypes&) = delete;
    BehaviourTypes& operator=(const BehaviourTypes&) = delete;

    static BehaviourTypes& Global();

    template <typename T>
    bool RegisterTask(std::string name) {
        static_assert(std::is_base_of_v<Task, T> && std::is_default_constructible_v<T>);
        return AddTask({std::move(name), typeid(T), &RecordSchemaOf<T>,
                        [] { return std::unique_ptr<Task>(new T()); },
                        [](Task* task) -> void* { return static_cast<T*>(task); }});
    }

    template <typename T>
    bool RegisterVariable(std::string name) {
        return AddVariable({std::move(name), typeid(T), &CreateVariable<T>});
    }

    // In registration order.
    const std::vector<std::unique_ptr<TaskType>>& Tasks() const { return tasks_; }
    const TaskType* FindTask(std::string_view name) const;
    const TaskType* FindTask(std::type_index type) const;
    const VariableKind* FindVariable(std::string_view name) const;
    const VariableKind* FindVariable(std::type_index type) const;

    // The kind's name for messages ("float"), or the C++ name of an unregistered type.
    std::string VariableKindName(std::type_index type) const;

private:
    template <typename T>
    static std::unique_ptr<VariableBase> CreateVariable(const VariableKind& kind, std::string name,
                                                        const JsonValue& value,
                                                        ReadContext& context) {
        auto variable = std::make_unique<Variable<T>>(std::move(name), kind);
        if (!ReadValue(value, variable->value, context)) {
            return nullptr;
        }
        return variable;
    }

    bool AddTask(TaskType type);
    bool AddVariable(VariableKind kind);

    std::vector<std::unique_ptr<TaskType>> tasks_;
    std::vector<std::unique_ptr<VariableKind>> variables_;
};

}  // namespace engine::behaviour
