/*
 * Reads and writes the tasks and variables of a behaviour tree as JSON and checks a whole tree
 * before it is used. Reading has two stages: the converters resolve type names and keep field
 * values as raw JSON, then Check, run after the read, creates the declared variables and walks the
 * nodes, reading those values into throwaway tasks. The split is needed because a field may be
 * bound to a variable, and bindings can be resolved only once all declarations are known. Errors
 * go through the read context, whose path guards tell where in the document they arose.
 */
#include "engine/behaviour/BehaviourTree.h"

#include <optional>
#include <set>

#include "engine/behaviour/ParentTask.h"
#include "engine/behaviour/VariableSet.h"

namespace engine {

using behaviour::BehaviourTypes;
using behaviour::TaskNode;
using behaviour::VariableDeclaration;

namespace {

// The result points into the member's own value, so it must not outlive the JSON. Null means the
// mismatch has already been reported.
const std::string* StringMember(const JsonMember& member, ReadContext& context) {
    if (!member.value.IsString()) {
        context.TypeMismatch("text", member.value);
        return nullptr;
    }
    return &member.value.AsString();
}

bool ReadChildren(const JsonValue& in, std::vector<TaskNode>& children, ReadContext& context) {
    if (!in.IsArray()) {
        return context.TypeMismatch("a list of tasks", in);
    }
    children.clear();
    children.resize(in.AsArray().size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Puts the index on the error path for this child only; the guard ends with each pass.
        PathGuard guard(context, i);
        if (!JsonConverter<TaskNode>::Read(in.AsArray()[i], children[i], context)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void JsonConverter<TaskNode>::Write(const TaskNode& value, JsonValue& out, WriteContext& context) {
    JsonValue::Object members;
    members.push_back({"type", JsonValue::String(value.type != nullptr ? value.type->name : "")});
    // Empty fields and children are left out, and Read accepts a task without them.
    if (value.fields.IsObject() && !value.fields.AsObject().empty()) {
        members.push_back({"fields", value.fields});
    }
    if (!value.children.empty()) {
        JsonValue children = JsonValue::MakeArray();
        for (const TaskNode& child : value.children) {
            JsonValue written;
            Write(child, written, context);
            children.Append(std::move(written));
        }
        members.push_back({"children", std::move(children)});
    }
    out = JsonValue::MakeObject(std::move(members));
}

bool JsonConverter<TaskNode>::Read(const JsonValue& in, TaskNode& value, ReadContext& context) {
    if (!in.IsObject()) {
        return context.TypeMismatch("a task object", in);
    }
    // Clears whatever the node held before, so members absent from the JSON end up at their
    // defaults.
    value = {};
    for (const JsonMember& member : in.AsObject()) {
        PathGuard guard(context, member.name);
        if (member.name == "type") {
            const std::string* name = StringMember(member, context);
            if (name == nullptr) {
                return false;
            }
            value.type = BehaviourTypes::Global().FindTask(*name);
            if (value.type == nullptr) {
                return context.Fail("unknown task type \"" + *name + "\"");
            }
        } else if (member.name == "fields") {
            if (!member.value.IsObject()) {
                return context.TypeMismatch("an object of task fields", member.value);
            }
            // Kept unread: the names and types of the fields are checked later by TreeChecker,
            // when the variables they may bind to exist.
            value.fields = member.value;
        } else if (member.name == "children") {
            if (!ReadChildren(member.value, value.children, context)) {
                return false;
            }
        } else {
            return context.Fail("unknown member of a task");
        }
    }
    // Tested after the loop because members may come in any order, with "type" last.
    if (value.type == nullptr) {
        return context.Fail("a task needs a \"type\"");
    }
    return true;
}

void JsonConverter<VariableDeclaration>::Write(const VariableDeclaration& value, JsonValue& out,
                                               WriteContext&) {
    JsonValue::Object members;
    members.push_back({"name", JsonValue::String(value.name)});
    members.push_back(
        {"type", JsonValue::String(value.kind != nullptr ? value.kind->name : std::string())});
    // A null default is omitted; the reader does not ask for a value.
    if (!value.value.IsNull()) {
        members.push_back({"value", value.value});
    }
    out = JsonValue::MakeObject(std::move(members));
}

bool JsonConverter<VariableDeclaration>::Read(const JsonValue& in, VariableDeclaration& value,
                                              ReadContext& context) {
    if (!in.IsObject()) {
        return context.TypeMismatch("a variable declaration", in);
    }
    value = {};
    for (const JsonMember& member : in.AsObject()) {
        PathGuard guard(context, member.name);
        if (member.name == "name" || member.name == "type") {
            const std::string* text = StringMember(member, context);
            if (text == nullptr) {
                return false;
            }
            if (member.name == "name") {
                // Assigns the kind and tests it in one step; null means no kind is registered
                // under that name.
                value.name = *text;
            } else if ((value.kind = BehaviourTypes::Global().FindVariable(*text)) == nullptr) {
                return context.Fail("unknown variable type \"" + *text + "\"");
            }
        } else if (member.name == "value") {
            // Taken as it stands, since "value" may come before "type"; Check converts it through
            // the kind.
            value.value = member.value;
        } else {
            return context.Fail("unknown member of a variable");
        }
    }
    if (value.name.empty()) {
        return context.Fail("a variable needs a \"name\"");
    }
    if (value.kind == nullptr) {
        return context.Fail("the variable \"" + value.name + "\" needs a \"type\"");
    }
    return true;
}

}  // namespace engine

namespace engine::behaviour {
namespace {

// Walks the nodes, reading each one's fields into a scratch task bound to the declared
// variables, so a bad field or binding is found before any tree runs.
class TreeChecker {
public:
    explicit TreeChecker(ReadContext& context) : context_(context) {}

    // Expects node.type to be set, as Read ensures for the nodes it accepts. Both limits are
    // tested before the task is created, which also bounds this recursion. The root counts as
    // depth 1, so 64 levels pass and a task on the 65th fails; the task count runs over the whole
    // tree, not per branch.
    bool Node(const TaskNode& node, int depth) {
        if (depth > kMaxTreeDepth) {
            return context_.Fail("tasks are nested deeper than " + std::to_string(kMaxTreeDepth));
        }
        if (++tasks_ > kMaxTreeTasks) {
            return context_.Fail("the tree holds more than " + std::to_string(kMaxTreeTasks) +
                                 " tasks");
        }
        // A scratch instance that lives only for this check; the values read into it are discarded
        // with it.
        std::unique_ptr<Task> task = node.type->create();
        if (!Fields(node, *task) || !ChildCount(node, *task)) {
            return false;
        }
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            // Two guards, because the path needs both the member name and the position within it.
            PathGuard children(context_, "children");
            PathGuard index(context_, i);
            if (!Node(node.children[i], depth + 1)) {
                return false;
            }
        }
        return true;
    }

private:
    // Unknown names are looked for first, so a misspelt field fails with the task type's name in
    // the message and its own name on the path. After that the schema reads the values into the
    // task through the pointer that fields() gives for it.
    bool Fields(const TaskNode& node, Task& task) {
        PathGuard guard(context_, "fields");
        const RecordSchema& schema = node.type->schema();
        std::set<std::string> known;
        for (const FieldInfo& field : schema.Fields()) {
            known.insert(field.name);
        }
        for (const JsonMember& member : node.fields.AsObject()) {
            if (!known.contains(member.name)) {
                PathGuard name(context_, member.name);
                return context_.Fail("\"" + node.type->name + "\" has no such field");
            }
        }
        return schema.ReadObject(node.fields, node.type->fields(&task), context_);
    }

    // The kind comes from the created task, not from the node. Each case yields true or else the
    // result of Fail: a decorator with two children is refused, as is a composite with none or any
    // other task with one.
    bool ChildCount(const TaskNode& node, const Task& task) {
        const std::size_t count = node.children.size();
        const std::string counted = std::to_string(count);
        switch (task.Kind()) {
            case TaskKind::Decorator:
                return count == 1 || context_.Fail("the decorator \"" + node.type->name +
                                                   "\" needs exactly one child, it has " + counted);
            case TaskKind::Composite:
                return count >= 1 || context_.Fail("the composite \"" + node.type->name +
                                                   "\" needs at least one child");
            default:
                return count == 0 || context_.Fail("the task \"" + node.type->name +
                                                   "\" takes no children, it has " + counted);
        }
    }

    ReadContext& context_;
    int tasks_ = 0;
};

// Sets the read's variable scope and asset resolver for the lifetime of the guard.
class ScopeGuard {
public:
    // The previous pointers are saved in the initialisers, before the body replaces them, so the
    // destructor can put them back on every way out of Check.
    ScopeGuard(ReadContext& context, IReferenceCodec* references, IAssetResolver* assets)
        : context_(context), references_(context.References()), assets_(context.Assets()) {
        context_.SetReferences(references);
        context_.SetAssets(assets);
    }
    ~ScopeGuard() {
        context_.SetReferences(references_);
        context_.SetAssets(assets_);
    }
    // A copy would restore the old pointers a second time, possibly while another scope is in
    // force.
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    ReadContext& context_;
    IReferenceCodec* references_;
    IAssetResolver* assets_;
};

}  // namespace

void BehaviourTree::Describe(Schema<BehaviourTree>& s) {
    s.Base<NamedAsset>();
    s.Field("variables", &BehaviourTree::variables);
    s.Field("root", &BehaviourTree::root);
    // The hook returns nothing, so the context is what carries a failure of Check on to the
    // reader.
    s.AfterRead([](BehaviourTree& tree, ReadContext& context) { tree.Check(context); });
}

bool BehaviourTree::Check(ReadContext& context) {
    if (root.type == nullptr) {
        PathGuard guard(context, "root");
        return context.Fail("the tree has no root task");
    }
    // Serves both to find duplicates and as the scope in which task fields look up their bindings.
    VariableSet scratch(name);
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const VariableDeclaration& declared = variables[i];
        PathGuard list(context, "variables");
        PathGuard index(context, i);
        // Looked up before the variable is added, so the error lands on the later of two equal
        // names: with "Speed" at 0 and 1, index 1 is reported.
        if (scratch.Find(declared.name) != nullptr) {
            return context.Fail("the variable \"" + declared.name + "\" is declared twice");
        }
        PathGuard value(context, "value");
        // Default values are read before the scope below is set, so the context's own references
        // are still in force here.
        auto variable =
            declared.kind->create(*declared.kind, declared.name, declared.value, context);
        if (variable == nullptr) {
            return false;
        }
        scratch.Add(std::move(variable));
    }
    // Declared outside the condition because the scope guard keeps a pointer to it; being declared
    // before the guard, it is also destroyed after it. When the context has no asset resolver,
    // none is set for the walk either.
    std::optional<RecordingResolver> recording;
    if (context.Assets() != nullptr) {
        recording.emplace(*context.Assets(), *assets);
    }
    ScopeGuard scope(context, &scratch, recording ? &*recording : nullptr);
    PathGuard guard(context, "root");
    return TreeChecker(context).Node(root, 1);
}

BehaviourTree::~BehaviourTree() = default;

}  // namespace engine::behaviour
