#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/NamedAsset.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/behaviour/TreeAssets.h"
#include "engine/schema/Schema.h"

namespace engine::behaviour {

// One task of a tree asset: its registered type, its field values and its children.
struct TaskNode {
    const TaskType* type = nullptr;
    JsonValue fields = JsonValue::MakeObject();
    std::vector<TaskNode> children;
};

// One shared variable a tree declares, with its default value.
struct VariableDeclaration {
    std::string name;
    const VariableKind* kind = nullptr;
    JsonValue value;
};

// Bounds on what one tree asset may hold, besides the JSON nesting limit.
inline constexpr int kMaxTreeDepth = 64;
inline constexpr int kMaxTreeTasks = 4096;

// A behaviour-tree asset: immutable once loaded; every tree instance made from it gets fresh
// tasks and variables. JSON form (a "record" asset of type "BehaviourTree"):
//   {"name": "...",
//    "variables": [{"name": "Target", "type": "transform"},
//                  {"name": "Speed", "type": "float", "value": 2.5}],
//    "root": {"type": "Selector", "fields": {"abortType": "lowerPriority"},
//             "children": [{"type": "Wait", "fields": {"duration": {"variable": "Speed"}}}]}}
// Reading checks it whole: task types and variable kinds resolve through
// BehaviourTypes::Global(), fields are read through each type's schema, bindings name a
// declared variable of the field's type, decorators have one child, composites at least one,
// other tasks none, and references to other assets resolve.
class BehaviourTree : public NamedAsset {
public:
    ~BehaviourTree() override;

    std::vector<VariableDeclaration> variables;
    TaskNode root;
    // The assets the task fields refer to.
    std::shared_ptr<TreeAssets> assets = std::make_shared<TreeAssets>();

    static void Describe(Schema<BehaviourTree>& s);

    // Checks the tree as the JSON read does (code-built trees call it too); false with
    // context.Fail naming the member.
    bool Check(ReadContext& context);
};

}  // namespace engine::behaviour

namespace engine {

template <>
struct JsonConverter<behaviour::TaskNode> {
    static void Write(const behaviour::TaskNode& value, JsonValue& out, WriteContext& context);
    static bool Read(const JsonValue& in, behaviour::TaskNode& value, ReadContext& context);
    static bool IsTypeDefault(const behaviour::TaskNode& value) { return value.type == nullptr; }
};

template <>
struct JsonConverter<behaviour::VariableDeclaration> {
    static void Write(const behaviour::VariableDeclaration& value, JsonValue& out,
                      WriteContext& context);
    static bool Read(const JsonValue& in, behaviour::VariableDeclaration& value,
                     ReadContext& context);
    static bool IsTypeDefault(const behaviour::VariableDeclaration&) { return false; }
};

}  // namespace engine
