/*
 * Turns a live object tree into a template in two passes over the same tree. The first gives
 * objects and components their local ids; the second copies flags, poses and component fields into
 * node specs, with the codec turning pointers into those ids or collecting them as externals.
 * Externals and assets go to the template only after the second pass, since writing the fields is
 * what gathers them.
 */
#include "engine/scenefile/Snapshot.h"

#include <typeinfo>

#include "engine/scenefile/ObjectPaths.h"
#include "engine/scenefile/ReferenceCodecs.h"

namespace engine {

namespace {

class SnapshotWriter {
public:
    SnapshotWriter(const TypeRegistry& types, TemplateAssets& assets)
        : types_(types), assets_(assets) {}

    // Ids first: a reference may point at any object of the tree, later ones included.
    void AssignIds(const GameObject& object) {
        // Numbers run depth first, an object's components before its children: a root with one
        // live component besides its transform gets #0 and #1, and its first child #2.
        const std::string id = "#" + std::to_string(nextId_++);
        codec_.Add(object, id);
        codec_.Add(*object.transform(), id);  // an object id stands for its transform too
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            const Component* component = object.ComponentAt(i);
            if (component != object.transform() && !component->Destroyed()) {
                codec_.Add(*component, "#" + std::to_string(nextId_++));
            }
        }
        ForEachChild(object, [&](const GameObject& child) { AssignIds(child); });
    }

    // AssignIds must have covered the object first, as IdOf throws for one it does not know. On
    // false the node is left partly filled and Snapshot drops the whole tree.
    bool Write(const GameObject& object, ObjectPaths::Id parentPath, NodeSpec& node) {
        const ObjectPaths::Id path = paths_.Child(parentPath, object.Name());
        node.id = codec_.IdOf(object);
        node.name = object.Name();
        node.active = object.ActiveSelf();
        node.layer = object.Layer();
        node.tag = object.Tag();
        const Transform& transform = *object.transform();
        node.position = transform.LocalPosition();
        node.rotation = transform.LocalRotation();
        node.scale = transform.LocalScale();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            const Component* component = object.ComponentAt(i);
            // The pose copied above covers a plain transform. A class derived from Transform may
            // have fields of its own, so it is written as a component, under the id it shares with
            // its object.
            const bool plainTransform = i == 0 && typeid(*component) == typeid(Transform);
            if (plainTransform || component->Destroyed()) {
                continue;
            }
            ComponentSpec spec;
            if (!WriteComponent(*component, path, spec)) {
                return false;
            }
            node.components.push_back(std::move(spec));
        }
        bool ok = true;
        // ForEachChild cannot stop early, so ok makes the children after a failed one be skipped,
        // which keeps the first error.
        ForEachChild(object, [&](const GameObject& child) {
            if (ok) {
                node.children.emplace_back();
                ok = Write(child, path, node.children.back());
            }
        });
        return ok;
    }

    std::vector<Ref<Object>> TakeExternals() { return codec_.TakeExternals(); }
    const std::string& Error() const { return error_; }

private:
    template <typename Visit>
    static void ForEachChild(const GameObject& object, Visit visit) {
        const Transform& transform = *object.transform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            visit(*transform.GetChild(i)->gameObject());
        }
    }

    bool WriteComponent(const Component& component, ObjectPaths::Id path, ComponentSpec& spec) {
        // typeid of a reference gives the dynamic type, so this finds the entry of the most
        // derived class, not that of Component.
        spec.type = types_.Find(std::type_index(typeid(component)));
        if (spec.type == nullptr || !spec.type->createComponent) {
            error_ = paths_.Text(path) + ": component type \"" +
                     TypeDisplayName(typeid(component), types_) + "\" is not registered";
            return false;
        }
        spec.id = codec_.IdOf(component);
        spec.enabled = component.Enabled();
        WriteContext context(WriteMode::Full);
        context.SetReferences(&codec_);
        context.SetAssets(&assets_);
        spec.type->schema().WriteObject(spec.type->fromConstComponent(&component), spec.fields,
                                        context);
        return true;
    }

    const TypeRegistry& types_;
    TemplateAssets& assets_;
    SnapshotCodec codec_;
    ObjectPaths paths_;
    int nextId_ = 0;
    std::string error_;
};

}  // namespace

std::shared_ptr<const Template> Snapshot(const GameObject& original, const TypeRegistry& types,
                                         std::string& error) {
    // The writer refers to this object until the end; moving the pointer into the template later
    // changes its owner, not its address.
    auto assets = std::make_unique<TemplateAssets>();
    SnapshotWriter writer(types, *assets);
    writer.AssignIds(original);
    NodeSpec root;
    if (!writer.Write(original, ObjectPaths::kTop, root)) {
        error = writer.Error();
        return nullptr;
    }
    std::vector<NodeSpec> roots;
    roots.push_back(std::move(root));
    auto snapshot = std::make_shared<Template>("clone of " + original.Name(), std::move(roots));
    snapshot->SetExternals(writer.TakeExternals());
    snapshot->AdoptAssets(std::move(assets));
    return snapshot;
}

}  // namespace engine
