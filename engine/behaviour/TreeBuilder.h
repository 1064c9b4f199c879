#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour/BehaviourTree.h"

namespace engine::behaviour {

// Builds a tree asset in code, the same data a JSON asset reads into:
//   TreeBuilder b("Guard");
//   b.Variable<bool>("Alert", false);
//   auto tree = b.Root(b.Node(Selector{}, {b.Node(Wait{}), ...})).Build();
// A task is given as a configured value of its type; its declared fields are what is kept.
// Task types must be registered in BehaviourTypes::Global(). Build throws
// std::invalid_argument for a tree the JSON read would refuse.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string name = {}) { tree_->name = std::move(name); }

    template <typename T>
    TreeBuilder& Variable(std::string name, const T& value) {
        const VariableKind* kind = BehaviourTypes::Global().FindVariable(typeid(T));
        if (kind == nullptr) {
            throw std::invalid_argument("no variable kind is registered for the variable \"" +
                                        name + "\"");
        }
        tree_->variables.push_back({std::move(name), kind, ToJsonValue(value, WriteMode::Full)});
        return *this;
    }

    // One node from a configured task; the assets its reference fields hold are kept with
    // the tree.
    template <typename T>
    TaskNode Node(const T& task, std::vector<TaskNode> children = {}) {
        const TaskType* type = BehaviourTypes::Global().FindTask(typeid(T));
        if (type == nullptr) {
            throw std::invalid_argument("a task type of the tree \"" + tree_->name +
                                        "\" is not registered");
        }
        TaskNode node;
        node.type = type;
        // Every field is written, so one that differs from its constructor's value only by
        // holding its type's default (a zero duration) survives.
        WriteContext context(WriteMode::Full);
        context.SetAssets(tree_->assets.get());
        // Through the registered schema, so users of the builder compile no schema code.
        type->schema().WriteObject(&task, node.fields, context);
        node.children = std::move(children);
        return node;
    }

    TreeBuilder& Root(TaskNode root) {
        tree_->root = std::move(root);
        return *this;
    }

    std::shared_ptr<const BehaviourTree> Build();

private:
    std::shared_ptr<BehaviourTree> tree_ = std::make_shared<BehaviourTree>();
};

}  // namespace engine::behaviour
