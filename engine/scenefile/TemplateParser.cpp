/*
 * Turns the JSON text of a scene or template file into a Template, or into one error message. A
 * Parser fills the node tree from the top down, records the local ids and queues the components.
 * Once the whole tree is read, the queued fields are checked against those ids and the asset
 * resolver, and after that objects whose template was refused are removed. The id table and the
 * queue point into the tree, so its vectors must not be resized between these steps. Each step
 * returns false at the first problem, and the parser keeps the message.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "engine/core/CappedName.h"
#include "engine/core/Log.h"
#include "engine/scenefile/ObjectPaths.h"
#include "engine/scenefile/ReferenceCodecs.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/Schema.h"

namespace engine {

namespace {

// Files nested deeper than this are refused: a template that contains itself, through any
// chain of others, would otherwise recurse forever.
constexpr int kMaxTemplateNesting = 16;
// Counts the Parse calls now running on this thread. A nested template adds to it when the asset
// resolver parses that file on the same thread, inside the outer file's parse.
thread_local int parseDepth = 0;

// Ties the count to the scope of Parse, so that each of its early returns lowers it again.
class DepthGuard {
public:
    DepthGuard() { ++parseDepth; }
    ~DepthGuard() { --parseDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

using PathId = ObjectPaths::Id;
constexpr PathId kFile = ObjectPaths::kTop;  // the file itself, above its roots

// Reads the tree of one file and checks it completely; reports the first problem as
// "<file>: <object path>: <problem>".
class Parser {
public:
    // The asset table is only referred to, so it must outlive the parser. A null resolver in the
    // environment is allowed and matters only once a file names a template or an asset.
    Parser(std::string fileName, const SceneFileEnvironment& environment, TemplateAssets& assets,
           bool sceneFile)
        : file_(std::move(fileName)),
          sceneFile_(sceneFile),
          types_(environment.types != nullptr ? *environment.types : TypeRegistry::Global()),
          assets_(environment.assets),
          templateAssets_(assets),
          references_(types_) {}

    bool Parse(std::string_view text, std::vector<NodeSpec>& roots) {
        JsonParseResult parsed = ParseJson(text);
        if (!parsed.Ok()) {
            return Fail(kFile, parsed.error);
        }
        // Component fields are moved out of the document, not copied: it is dropped after.
        JsonValue& document = parsed.value;
        if (!document.IsObject()) {
            return Fail(kFile, "expected a JSON object with \"objects\"");
        }
        if (!KnownMembers(document, {"objects"}, kFile)) {
            return false;
        }
        JsonValue* objects = MemberOf(document, "objects");
        if (objects == nullptr || !objects->IsArray()) {
            return Fail(kFile, "expected \"objects\": [...]");
        }
        // From here on the text counts as a scene file, so a later failure is put down to its
        // content. Bad JSON or a missing "objects" array fails before this and leaves the flag
        // false.
        readsAsFile_ = true;
        // Sized once, before any node is read: ids and queued components keep pointers to the
        // nodes, which growing the vector would leave dangling.
        roots.resize(objects->AsArray().size());
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (!ParseNode(objects->AsArray()[i], kFile, roots[i])) {
                return false;
            }
        }
        if (!ValidateFields()) {
            return false;
        }
        // Must come last, because removing nodes moves their neighbours and so breaks the pointers
        // that the id table and the pending list hold.
        LeaveOut(roots);
        return true;
    }

    const std::string& Error() const { return error_; }
    bool ReadsAsFile() const { return readsAsFile_; }
    bool Fail(PathId path, const std::string& problem) {
        const std::string where = paths_.Text(path);
        error_ = file_ + ": " + (where.empty() ? "" : where + ": ") + problem;
        return false;
    }

private:
    // A component whose fields still have to be checked. The spec points into the node tree, and
    // the path is kept for the error message, as a spec does not know its object.
    struct PendingComponent {
        const ComponentSpec* spec;
        PathId path;
    };
    bool KnownMembers(const JsonValue& object, std::initializer_list<std::string_view> known,
                      PathId path, std::string_view context = {}) {
        for (const JsonMember& member : object.AsObject()) {
            if (std::find(known.begin(), known.end(), member.name) == known.end()) {
                return FailUnknown(path, member, context);
            }
        }
        return true;
    }

    // The first member of each listed name, and the first member of no listed name, found in
    // one pass over an object: a file has thousands of nodes and components.
    template <std::size_t N>
    struct Members {
        std::array<JsonValue*, N> found{};
        const JsonMember* unknown = nullptr;
    };
    // The position of a name in names is also its slot in found, and a slot still null has not
    // been seen yet. Of two members with the same name the first counts and the second is ignored.
    template <std::size_t N>
    static Members<N> FindMembers(JsonValue& object, const std::array<std::string_view, N>& names) {
        Members<N> members;
        for (JsonMember& member : object.AsObject()) {
            const auto name = std::find(names.begin(), names.end(), member.name);
            if (name == names.end()) {
                members.unknown = members.unknown != nullptr ? members.unknown : &member;
            } else if (JsonValue*& slot = members.found[name - names.begin()]; slot == nullptr) {
                slot = &member.value;
            }
        }
        return members;
    }

    bool FailUnknown(PathId path, const JsonMember& member, std::string_view context = {}) {
        return Fail(path,
                    std::string(context) + "unknown member \"" + CappedName(member.name) + "\"");
    }

    // Reads one optional member (json, when present) into value, starting from what value
    // holds.
    template <typename V>
    bool ReadMember(const JsonValue* json, std::string_view name, V& value, PathId path) {
        return json == nullptr || ReadPresent(*json, name, value, path);
    }

    // An absent member leaves value unset, which is how a nested template's own value is kept. A
    // present one is set to start before it is read, so a reader that fills only some parts leaves
    // the others at start.
    template <typename V>
    bool ReadOptional(const JsonValue* json, std::string_view name, std::optional<V>& value,
                      V start, PathId path) {
        if (json == nullptr) {
            return true;
        }
        value = start;
        return ReadPresent(*json, name, *value, path);
    }

    template <typename V>
    bool ReadPresent(const JsonValue& json, std::string_view name, V& value, PathId path) {
        // Names, ids, tags, types and flags are most of a file's node members: a value of the
        // member's kind needs no context, which only a failure would name.
        if constexpr (std::is_same_v<V, std::string>) {
            if (json.IsString()) {
                value = json.AsString();
                return true;
            }
        } else if constexpr (std::is_same_v<V, bool>) {
            if (json.IsBool()) {
                value = json.AsBool();
                return true;
            }
        }
        ReadContext context(ReadOptions{.rejectUnknownMembers = true});
        PathGuard guard(context, name);
        // A null is refused before ReadValue runs, so the context then holds no error and the
        // message is made here instead.
        if (json.IsNull() || !ReadValue(json, value, context)) {
            return Fail(path, context.HasError() ? context.Error()
                                                 : std::string(name) + ": must not be null");
        }
        return true;
    }

    static JsonValue* MemberOf(JsonValue& object, std::string_view name) {
        for (JsonMember& member : object.AsObject()) {
            if (member.name == name) {
                return &member.value;
            }
        }
        return nullptr;
    }

    // The order must match kNodeMembers, since these values index the slots FindMembers fills:
    // "layer" is at position 3 there and kLayer is 3.
    enum NodeMember {
        kId,
        kName,
        kActive,
        kLayer,
        kTag,
        kTransform,
        kTemplate,
        kComponents,
        kChildren
    };
    static constexpr std::array<std::string_view, 9> kNodeMembers{
        "id", "name", "active", "layer", "tag", "transform", "template", "components", "children"};

    // Reads one node and, through ParseChildren, all below it. The name comes first because the
    // error path needs it; problems found before the path exists are reported at the parent.
    bool ParseNode(JsonValue& json, PathId parentPath, NodeSpec& node) {
        if (!json.IsObject()) {
            return Fail(parentPath, "expected an object node, got " +
                                        std::string(JsonValue::KindName(json.GetKind())));
        }
        const Members<kNodeMembers.size()> members = FindMembers(json, kNodeMembers);
        const auto& found = members.found;
        if (!ReadOptional(found[kName], "name", node.name, std::string(), parentPath)) {
            return false;
        }
        const bool nested = found[kTemplate] != nullptr;
        // Has to run before the path is made: an unnamed node takes its name from the root of the
        // nested template.
        if (nested && !ResolveNested(*found[kTemplate], parentPath, node)) {
            return false;
        }
        // ResolveNested succeeded without a template, so this object will be removed. Its other
        // members are not read and its id is not registered.
        if (nested && !node.instanceOf) {
            return true;  // left out
        }
        const PathId path = paths_.Child(parentPath, node.ObjectName());
        if (nested) {
            // "components" and "children" are in kNodeMembers, so FindMembers does not count them
            // as unknown. This narrower list refuses them beside "template", so both slots are
            // null for a nested node further down.
            if (!KnownMembers(json,
                              {"id", "name", "active", "layer", "tag", "transform", "template"},
                              path)) {
                return false;
            }
        } else if (members.unknown != nullptr) {
            return FailUnknown(path, *members.unknown);
        }
        if (!ReadOptional(found[kActive], "active", node.active, true, path) ||
            !ReadOptional(found[kLayer], "layer", node.layer, 0, path) ||
            !ReadOptional(found[kTag], "tag", node.tag, std::string(), path) ||
            !ReadTransform(found[kTransform], path, node) || !ReadId(found[kId], path, node.id)) {
            return false;
        }
        // An unset layer is not checked here. With the limits included, 0 and 31 pass while -1 and
        // 32 fail.
        if (node.layer && (*node.layer < 0 || *node.layer > 31)) {
            return Fail(path, "layer " + std::to_string(*node.layer) + " is outside 0..31");
        }
        // An empty id means none was given, as ReadId refuses an empty text. Objects and
        // components share one table, so a component cannot reuse an object's id either.
        if (!node.id.empty() && !references_.Add(node.id, {&node, nullptr})) {
            return Fail(path, "duplicate id \"" + CappedName(node.id) + "\"");
        }
        return ParseComponents(found[kComponents], path, node) &&
               ParseChildren(found[kChildren], path, node);
    }

    // Finds the template a node places. True with instanceOf still null means the object is to be
    // left out of the scene; false fails the file.
    bool ResolveNested(const JsonValue& json, PathId parentPath, NodeSpec& node) {
        std::string key;
        // The object's final name may come from the template that is still to be found, so an
        // unnamed node is called "template" in these messages.
        const PathId path = paths_.Child(parentPath, node.name.value_or("template"));
        if (!ReadPresent(json, "template", key, path)) {
            return false;
        }
        if (assets_ == nullptr) {
            return Fail(path, "no asset resolver to find the template \"" + CappedName(key) + "\"");
        }
        // The cast is unchecked: it relies on the resolver returning a Template when asked for
        // that type. The node shares ownership, so the nested template lives at least as long as
        // this one.
        node.instanceOf =
            std::static_pointer_cast<const Template>(assets_->ResolveAsset(key, typeid(Template)));
        if (!node.instanceOf) {
            // A template refused for what it names costs a scene that one object; the asset
            // service has named the file and member. A missing or damaged one fails the scene.
            if (!sceneFile_ || !assets_->RefusedForItsContent(key)) {
                return Fail(path, "unknown template \"" + CappedName(key) + "\"");
            }
            log::Error(file_ + ": " + paths_.Text(path) + ": the template \"" + CappedName(key) +
                       "\" was refused; the scene is loaded without this object");
            leftOut_.push_back(&node);
            return true;
        }
        // ObjectName takes the front root without looking, so a template with no root must not get
        // past this point.
        if (node.instanceOf->Roots().size() != 1) {
            return Fail(path,
                        "the template \"" + CappedName(key) + "\" does not have exactly one root");
        }
        return true;
    }

    // Without "transform", and for each part it does not name, the pose values stay unset instead
    // of becoming zero, identity or one.
    bool ReadTransform(const JsonValue* transform, PathId path, NodeSpec& node) {
        if (transform == nullptr) {
            return true;
        }
        if (!transform->IsObject()) {
            return Fail(path, "transform: expected object");
        }
        return KnownMembers(*transform, {"position", "rotation", "scale"}, path, "transform: ") &&
               ReadOptional(transform->Find("position"), "position", node.position, Vector3::zero,
                            path) &&
               ReadOptional(transform->Find("rotation"), "rotation", node.rotation,
                            Quaternion::identity, path) &&
               ReadOptional(transform->Find("scale"), "scale", node.scale, Vector3::one, path);
    }

    bool ReadId(const JsonValue* found, PathId path, std::string& id) {
        if (found == nullptr) {
            return true;
        }
        if (!ReadPresent(*found, "id", id, path)) {
            return false;
        }
        return !id.empty() || Fail(path, "id: must not be empty");
    }

    bool ParseComponents(JsonValue* components, PathId path, NodeSpec& node) {
        if (components == nullptr) {
            return true;
        }
        if (!components->IsArray()) {
            return Fail(path, "components: expected array");
        }
        // Sized before the loop for the same reason as the roots: the id table and pending_ keep
        // the addresses of these specs.
        node.components.resize(components->AsArray().size());
        for (std::size_t i = 0; i < node.components.size(); ++i) {
            if (!ParseComponent(components->AsArray()[i], path, node, node.components[i])) {
                return false;
            }
        }
        return true;
    }

    // Checks everything but the content of the fields, which may refer to ids that come later in
    // the file and so has to wait in pending_.
    bool ParseComponent(JsonValue& json, PathId path, const NodeSpec& node,
                        ComponentSpec& component) {
        if (!json.IsObject()) {
            return Fail(path, "components: expected objects");
        }
        enum ComponentMember { kType, kComponentId, kEnabled, kFields };
        static constexpr std::array<std::string_view, 4> kComponentMembers{"type", "id", "enabled",
                                                                           "fields"};
        const Members<kComponentMembers.size()> members = FindMembers(json, kComponentMembers);
        const auto& found = members.found;
        if (members.unknown != nullptr) {
            return FailUnknown(path, *members.unknown);
        }
        // The type is named in place; a member that is no string goes through the checked
        // read, which names what is wrong with it.
        std::string typeText;
        std::string_view typeName;
        if (const JsonValue* type = found[kType]; type != nullptr && type->IsString()) {
            typeName = type->AsString();
        } else if (!ReadMember(found[kType], "type", typeText, path)) {
            return false;
        } else {
            typeName = typeText;
        }
        if (typeName.empty()) {
            return Fail(path, "a component without \"type\"");
        }
        component.type = types_.Find(typeName);
        if (component.type == nullptr) {
            return Fail(path, "unknown component type \"" + CappedName(typeName) + "\"");
        }
        // The registry also holds types that are not components; those have no createComponent.
        if (!component.type->createComponent) {
            return Fail(path, "\"" + std::string(typeName) + "\" is not a component type");
        }
        if (!ReadMember(found[kEnabled], "enabled", component.enabled, path) ||
            !ReadId(found[kComponentId], path, component.id)) {
            return false;
        }
        if (!component.id.empty() && !references_.Add(component.id, {&node, &component})) {
            return Fail(path, "duplicate id \"" + CappedName(component.id) + "\"");
        }
        if (JsonValue* fields = found[kFields]) {
            if (!fields->IsObject()) {
                return Fail(path,
                            "component \"" + std::string(typeName) + "\": fields: expected object");
            }
            component.fields = std::move(*fields);
        }
        // Queued even without "fields": the spec then holds an empty object, which is validated
        // like any other.
        pending_.push_back({&component, path});
        return true;
    }

    bool ParseChildren(JsonValue* children, PathId path, NodeSpec& node) {
        if (children == nullptr) {
            return true;
        }
        if (!children->IsArray()) {
            return Fail(path, "children: expected array");
        }
        node.children.resize(children->AsArray().size());
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (!ParseNode(children->AsArray()[i], path, node.children[i])) {
                return false;
            }
        }
        return true;
    }

    // Fields need every id of the file, so they are checked once the whole tree is read.
    bool ValidateFields() {
        // While the source is set, assets the fields ask for are looked up and kept in the
        // template's own table. Both exits clear it again, as that table goes on to live in the
        // template and must not point at a resolver that may be gone by then.
        templateAssets_.SetSource(assets_);
        // One context for every component: a check that passes leaves it as it was made,
        // unless a converter recovered from a failure on the way, whose message would stay.
        ReadContext context = FieldsContext();
        for (const PendingComponent& pending : pending_) {
            if (!pending.spec->type->schema().Validate(pending.spec->fields, context)) {
                templateAssets_.SetSource(nullptr);
                return Fail(pending.path,
                            "component \"" + pending.spec->type->name + "\": " + context.Error());
            }
            // Validation passed, so this message belongs to a failure that was recovered from.
            // Left in place, it could show up in the report on a later component.
            if (context.HasError()) {
                context = FieldsContext();
            }
        }
        templateAssets_.SetSource(nullptr);
        return true;
    }

    // The context points at the parser's id table and at the template's assets, so it must not be
    // used after either is gone.
    ReadContext FieldsContext() {
        ReadContext context(ReadOptions{.rejectUnknownMembers = true});
        // Values the fields refuse are reported when a copy is built, with their fallback.
        context.SetReportsRefusals(false);
        context.SetReferences(&references_);
        context.SetAssets(&templateAssets_);
        return context;
    }

    // Removes the objects whose template did not load. Children first: a vector's elements move
    // when one before them goes, the nodes inside them do not.
    void LeaveOut(std::vector<NodeSpec>& nodes) {
        if (leftOut_.empty()) {
            return;
        }
        for (NodeSpec& node : nodes) {
            LeaveOut(node.children);
        }
        // Left-out nodes are known by address alone, which holds only until their vector is
        // compacted; each vector is therefore filtered just once.
        std::erase_if(nodes, [this](const NodeSpec& node) {
            return std::find(leftOut_.begin(), leftOut_.end(), &node) != leftOut_.end();
        });
    }

    std::string file_;
    // Only in a scene file may an object with a refused template be dropped; in a template file
    // the same case fails the parse.
    bool sceneFile_;
    bool readsAsFile_ = false;
    std::vector<const NodeSpec*> leftOut_;
    const TypeRegistry& types_;
    // Null when the environment has no resolver. Nested templates are looked up here directly and
    // held by their node, not in templateAssets_.
    IAssetResolver* assets_;
    TemplateAssets& templateAssets_;
    // Built from types_, so it must stay declared after it: members are initialized in the order
    // of declaration.
    ValidatingCodec references_;
    ObjectPaths paths_;
    std::vector<PendingComponent> pending_;
    std::string error_;
};

TemplateParseResult Parse(std::string_view text, std::string fileName,
                          const SceneFileEnvironment& environment, bool singleRoot) {
    DepthGuard depth;
    auto assets = std::make_unique<TemplateAssets>();
    // The name is copied, not moved, because it is needed again below as the template's source.
    Parser parser(fileName, environment, *assets, !singleRoot);
    // The guard has already counted this file, so the outermost one runs at depth 1, the sixteenth
    // level still parses and the seventeenth is refused.
    if (parseDepth > kMaxTemplateNesting) {
        parser.Fail(kFile, "templates nested deeper than " + std::to_string(kMaxTemplateNesting) +
                               " (does a template contain itself?)");
        return {nullptr, parser.Error()};
    }
    std::vector<NodeSpec> roots;
    if (!parser.Parse(text, roots)) {
        // The last value tells a file refused for its content from a text that is no scene file.
        return {nullptr, parser.Error(), parser.ReadsAsFile()};
    }
    // No object can have been left out in this case, so the count is the number of roots the file
    // itself lists.
    if (singleRoot && roots.size() != 1) {
        parser.Fail(kFile, "a template has exactly one root object, this one has " +
                               std::to_string(roots.size()));
        return {nullptr, parser.Error()};
    }
    auto parsed = std::make_shared<Template>(std::move(fileName), std::move(roots));
    parsed->AdoptAssets(std::move(assets));
    return {std::move(parsed), {}};
}

}  // namespace

// The node's own name wins, even an empty one. Otherwise the search goes down through nested
// templates: an unnamed node placing a template whose root is "Gun" is called "Gun".
std::string NodeSpec::ObjectName() const {
    if (name) {
        return *name;
    }
    if (instanceOf) {
        return instanceOf->Roots().front().ObjectName();
    }
    return "GameObject";
}

// Looks in the table first and asks the source only on a miss. The type is part of the key, so one
// address can stand for assets of different types.
std::shared_ptr<const void> TemplateAssets::ResolveAsset(std::string_view key,
                                                         std::type_index type) {
    if (const auto ofType = assets_.find(type); ofType != assets_.end()) {
        if (const auto it = ofType->second.find(key); it != ofType->second.end()) {
            return it->second;
        }
    }
    if (source_ == nullptr) {
        return nullptr;
    }
    auto asset = source_->ResolveAsset(key, type);
    // A failed lookup is not remembered, so the same key is asked for again next time while a
    // source is set.
    if (asset) {
        assets_[type].emplace(key, asset);
    }
    return asset;
}

void TemplateAssets::KeepAsset(std::string_view key, std::type_index type,
                               std::shared_ptr<const void> asset) {
    // A later asset for the same type and key replaces the earlier one, unlike in ResolveAsset,
    // which adds only what it did not find.
    assets_[type].insert_or_assign(std::string(key), std::move(asset));
}

TemplateParseResult ParseTemplate(std::string_view text, std::string fileName,
                                  const SceneFileEnvironment& environment) {
    return Parse(text, std::move(fileName), environment, true);
}

TemplateParseResult ParseSceneFile(std::string_view text, std::string fileName,
                                   const SceneFileEnvironment& environment) {
    return Parse(text, std::move(fileName), environment, false);
}

}  // namespace engine
