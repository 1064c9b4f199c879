/*
 * Turns templates into live objects by building the whole tree first and reading component fields
 * second, inside a dormant scope so that nothing wakes half filled. A live object is cloned by the
 * same route, after Snapshot has turned it into a template. A scene file is parsed before its
 * scene is created, and a build that fails later unloads that scene again. TreeBuilder links the
 * two passes through pending_, which pairs each new component with its spec, id scope and path.
 */
#include "engine/scenefile/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/scenefile/ObjectPaths.h"
#include "engine/scenefile/ReferenceCodecs.h"
#include "engine/scenefile/Snapshot.h"

namespace engine {

namespace {

const TypeRegistry& TypesOf(const InstantiateOptions& options) {
    return options.types != nullptr ? *options.types : TypeRegistry::Global();
}

// Builds validated trees in two passes: first every object and component (so references can
// point anywhere, forwards included), then every component's fields.
class TreeBuilder {
public:
    // The builder keeps pointers into the templates it is given, so they must outlive it. Build
    // has to run before ReadFields, which works through what Build queued.
    TreeBuilder(World& world, const TypeRegistry& types) : world_(world), types_(types) {}

    // Every root of the template, in one scope of local ids.
    std::vector<GameObject*> Build(const Template& source, Transform* parent, Scene* scene) {
        Scope& scope = NewScope(source);
        for (const NodeSpec& root : source.Roots()) {
            built_.push_back(BuildNode(root, scope, parent, scene, ObjectPaths::kTop));
        }
        // Returns a copy; the builder keeps its own list to destroy the roots if ReadFields fails.
        return built_;
    }

    // On failure every built root is destroyed again.
    bool ReadFields(std::string& error) {
        // Done after the build, when nested templates have added their scopes too, and once per
        // scope instead of once per component.
        for (const auto& scope : scopes_) {
            scope->reportsRefusals = scope->source->TakesRefusalReport();
        }
        // One context for every component: a read that succeeds leaves it as it was made,
        // unless a converter recovered from a failure on the way, whose message would stay.
        ReadContext context = FieldsContext();
        for (const Pending& pending : pending_) {
            const TypeEntry& type = *pending.spec->type;
            // Spelled only for a line that names it: a scene reads thousands of components.
            const auto where = [this, &pending] {
                return pending.scope->source->Source() + ": " + paths_.Text(pending.path) +
                       ": component \"" + pending.spec->type->name + "\"";
            };
            // Must come before the setters below, whose settings would be lost with the replaced
            // context.
            if (context.HasError()) {
                context = FieldsContext();
            }
            context.SetSource(where);
            context.SetReportsRefusals(pending.scope->reportsRefusals);
            // Ids are local to a template, so the codec changes with the component's scope: the
            // same id in two nested templates reaches two different objects.
            context.SetReferences(pending.scope->codec.get());
            context.SetAssets(&pending.scope->source->Assets());
            if (!type.schema().ReadObject(pending.spec->fields,
                                          type.fromComponent(pending.component), context)) {
                error = where() + ": " + context.Error();
                // Destroying the roots is enough, as everything built hangs below one of them.
                for (GameObject* root : built_) {
                    root->Destroy();
                }
                return false;
            }
        }
        return true;
    }

private:
    struct Scope {
        const Template* source;
        std::unique_ptr<BuildingCodec> codec;
        bool reportsRefusals = false;
    };
    // A component waiting for the second pass. The spec points into the template and the scope
    // into scopes_.
    struct Pending {
        Component* component;
        const ComponentSpec* spec;
        Scope* scope;
        ObjectPaths::Id path;  // shared by the object's components
    };

    static ReadContext FieldsContext() {
        // Unknown fields are errors, while an asset that cannot be found does not fail the read.
        return ReadContext(ReadOptions{.rejectUnknownMembers = true, .assetsMustResolve = false});
    }

    Scope& NewScope(const Template& source) {
        scopes_.push_back(std::make_unique<Scope>(
            Scope{&source, std::make_unique<BuildingCodec>(types_, source.Externals()), false}));
        return *scopes_.back();
    }

    // Builds a node and everything below it, then applies the node's own values. For an instance
    // node the nested template's root becomes the object, built in a scope of its own, while the
    // node's id is registered in the outer scope. Both templates can therefore use the same id
    // without a clash.
    GameObject* BuildNode(const NodeSpec& node, Scope& scope, Transform* parent, Scene* scene,
                          ObjectPaths::Id parentPath) {
        GameObject* object = nullptr;
        if (node.instanceOf) {
            // The parent path is passed on unchanged, so the nested root takes this node's place
            // in error paths instead of adding a level.
            object = BuildNode(node.instanceOf->Roots().front(), NewScope(*node.instanceOf), parent,
                               scene, parentPath);
        } else {
            // The scene matters only for a root; a child is created under its parent.
            object = parent != nullptr ? world_.CreateGameObject(node.ObjectName(), *parent)
                                       : world_.CreateGameObject(node.ObjectName(), scene);
            const ObjectPaths::Id path = paths_.Child(parentPath, object->Name());
            AddComponents(node, scope, *object, path);
            for (const NodeSpec& child : node.children) {
                BuildNode(child, scope, object->transform(), scene, path);
            }
        }
        // Runs after the nested build, so the outermost value wins: a nested root named "Crate"
        // under an instance node named "Box" ends up as "Box". Its path entry was made earlier and
        // still says "Crate".
        ApplyNodeValues(node, *object);
        if (!node.id.empty()) {
            scope.codec->Add(node.id, *object);
        }
        return object;
    }

    void AddComponents(const NodeSpec& node, Scope& scope, GameObject& object,
                       ObjectPaths::Id path) {
        for (const ComponentSpec& spec : node.components) {
            Component* component = object.AddComponent(spec.type->createComponent());
            if (component == nullptr) {
                continue;  // logged by the object
            }
            // Switched off while the world is dormant, so the component gets no OnEnable when the
            // tree wakes.
            if (!spec.enabled) {
                component->SetEnabled(false);
            }
            if (!spec.id.empty()) {
                scope.codec->Add(spec.id, *component);
            }
            pending_.push_back({component, &spec, &scope, path});
        }
    }

    // The node's own values, which for a nested template override its root's.
    static void ApplyNodeValues(const NodeSpec& node, GameObject& object) {
        // An object made from this node has its name already; one of a nested template's root
        // takes it here.
        if (node.name && object.Name() != *node.name) {
            object.SetName(*node.name);
        }
        // An empty optional leaves the value alone, be it the nested template's or the new
        // object's default.
        if (node.layer) {
            object.SetLayer(*node.layer);
        }
        if (node.tag) {
            object.SetTag(*node.tag);
        }
        Transform& transform = *object.transform();
        if (node.position) {
            transform.SetLocalPosition(*node.position);
        }
        if (node.rotation) {
            transform.SetLocalRotation(*node.rotation);
        }
        if (node.scale) {
            transform.SetLocalScale(*node.scale);
        }
        if (node.active) {
            object.SetActive(*node.active);
        }
    }

    World& world_;
    const TypeRegistry& types_;
    // Held by pointer because BuildNode adds scopes while outer calls still hold a Scope&, and
    // pending_ stores their addresses. Growth of the vector must not move them.
    std::vector<std::unique_ptr<Scope>> scopes_;
    ObjectPaths paths_;
    std::vector<Pending> pending_;
    std::vector<GameObject*> built_;
};

}  // namespace

GameObject* Instantiate(World& world, const Template& source, const InstantiateOptions& options) {
    // The result is a single pointer, so a template with no root or with several is refused before
    // anything is created.
    if (source.Roots().size() != 1) {
        log::Error("Instantiate: " + source.Source() + " does not have exactly one root object");
        return nullptr;
    }
    // Lives to the end of the function, so the tree wakes on return, after the name, pose and
    // beforeActivation are done.
    auto dormant = world.Dormant();
    TreeBuilder builder(world, TypesOf(options));
    GameObject* root = builder.Build(source, options.parent, options.scene).front();
    std::string error;
    if (!builder.ReadFields(error)) {
        log::Error("Instantiate: " + error);
        return nullptr;
    }
    root->SetName(root->Name() + "(Clone)");
    // Set after the build, when the parent is in place, and replaces the local pose taken from the
    // template.
    if (options.position) {
        root->transform()->SetPosition(*options.position);
    }
    if (options.rotation) {
        root->transform()->SetRotation(*options.rotation);
    }
    if (options.beforeActivation) {
        options.beforeActivation(*root);
    }
    return root;
}

GameObject* Instantiate(const GameObject& original, const InstantiateOptions& options) {
    if (original.Destroyed()) {
        log::Error("Instantiate: '" + original.Name() + "' is destroyed");
        return nullptr;
    }
    std::string error;
    // The same registry serves writing and rebuilding. The local shared_ptr keeps the template
    // alive while the builder points into it.
    const std::shared_ptr<const Template> snapshot = Snapshot(original, TypesOf(options), error);
    if (!snapshot) {
        log::Error("Instantiate: " + error);
        return nullptr;
    }
    return Instantiate(original.GetWorld(), *snapshot, options);
}

SceneBuildResult BuildScene(World& world, Scene& scene, const Template& file,
                            const std::function<void(Scene&)>& beforeActivation) {
    SceneBuildResult result;
    auto dormant = world.Dormant();
    // Component types come from the global registry here; there is no option to pass another.
    TreeBuilder builder(world, TypeRegistry::Global());
    result.roots = builder.Build(file, nullptr, &scene);
    if (!builder.ReadFields(result.error)) {
        // ReadFields has already destroyed these objects, so the pointers are not handed out.
        result.roots.clear();
        return result;
    }
    if (beforeActivation) {
        beforeActivation(scene);
    }
    return result;
}

SceneLoadResult LoadSceneFile(World& world, std::string sceneName, std::string_view text,
                              std::string fileName, const SceneFileEnvironment& environment,
                              const std::function<void(Scene&)>& beforeActivation) {
    SceneLoadResult result;
    // Parsing comes first so that a rejected file leaves the world untouched.
    const TemplateParseResult parsed = ParseSceneFile(text, std::move(fileName), environment);
    if (!parsed.Ok()) {
        result.error = parsed.error;
        log::Error("Scene file not loaded: " + result.error);
        return result;
    }
    Scene& scene = world.CreateScene(std::move(sceneName));
    SceneBuildResult built = BuildScene(world, scene, *parsed.value, beforeActivation);
    if (!built.Ok()) {
        // The failed build removed its objects but not the scene created above. result.scene stays
        // null.
        world.UnloadScene(scene);
        result.error = built.error;
        log::Error("Scene file not loaded: " + result.error);
        return result;
    }
    result.scene = &scene;
    result.roots = std::move(built.roots);
    return result;
}

}  // namespace engine
