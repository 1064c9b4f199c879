#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/JsonValue.h"
#include "engine/schema/References.h"
#include "engine/schema/TypeRegistry.h"

namespace engine {

class Template;

// One component of a node: its registered type, local id, enabled flag and field values.
struct ComponentSpec {
    const TypeEntry* type = nullptr;
    std::string id;
    bool enabled = true;
    JsonValue fields = JsonValue::MakeObject();
};

// One object of the tree, or a nested template placed here (instanceOf), for which the
// values that are set override those of the nested template's root.
struct NodeSpec {
    std::string id;
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<std::string> tag;
    std::optional<Vector3> position;  // local pose
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    std::vector<ComponentSpec> components;
    std::vector<NodeSpec> children;
    std::shared_ptr<const Template> instanceOf;

    // The object's name once built.
    std::string ObjectName() const;
};

// The assets a template's fields name, looked up once when it was parsed, so instances share
// them and need no resolver of their own.
class TemplateAssets final : public IAssetResolver, public IAssetSink {
public:
    std::shared_ptr<const void> ResolveAsset(std::string_view key, std::type_index type) override;
    void KeepAsset(std::string_view key, std::type_index type,
                   std::shared_ptr<const void> asset) override;
    // While set, misses are looked up there and kept.
    void SetSource(IAssetResolver* source) { source_ = source; }

private:
    IAssetResolver* source_ = nullptr;
    // By type, then by key: a lookup by a key's view builds no key text.
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>>
        assets_;
};

// A parsed, validated object tree of a scene file or template file: every component type,
// field, reference and asset in it was checked, so building it cannot fail half-way.
class Template {
public:
    const std::string& Source() const { return source_; }
    const std::vector<NodeSpec>& Roots() const { return roots_; }
    // Assets referred to by fields, resolved at parse time.
    TemplateAssets& Assets() const { return *assets_; }
    // Targets outside a cloned tree that its references keep pointing at.
    const std::vector<Ref<Object>>& Externals() const { return externals_; }

    // Built by the parser and by clones of live objects.
    Template(std::string source, std::vector<NodeSpec> roots)
        : source_(std::move(source)), roots_(std::move(roots)) {}
    void SetExternals(std::vector<Ref<Object>> externals) { externals_ = std::move(externals); }
    void AdoptAssets(std::unique_ptr<TemplateAssets> assets) { assets_ = std::move(assets); }
    // True for the first copy built only: values the file holds that its fields refuse are
    // reported once, not at every copy.
    bool TakesRefusalReport() const { return !std::exchange(refusalsReported_, true); }

private:
    std::string source_;
    std::vector<NodeSpec> roots_;
    std::unique_ptr<TemplateAssets> assets_ = std::make_unique<TemplateAssets>();
    std::vector<Ref<Object>> externals_;
    mutable bool refusalsReported_ = false;
};

// Where a scene or template file looks up its names: component types, assets and nested
// templates (assets of type Template).
struct SceneFileEnvironment {
    const TypeRegistry* types = nullptr;  // null: TypeRegistry::Global()
    IAssetResolver* assets = nullptr;
};

struct TemplateParseResult {
    std::shared_ptr<const Template> value;
    std::string error;  // "<file>: <object path>: <problem>"
    // Refused for what it names (an unknown component type, a missing asset, a bad field),
    // as against a text that is no scene file at all.
    bool refusedForContent = false;
    bool Ok() const { return value != nullptr; }
};

// The file format, one JSON object:
//   {"objects": [node, ...]}
//   node: {"id": "local id", "name": "Gun", "active": true, "layer": 0, "tag": "Untagged",
//          "transform": {"position": {...}, "rotation": {...}, "scale": {...}},
//          "components": [{"type": "RegisteredName", "id": "local id", "enabled": true,
//                          "fields": {...}}],
//          "children": [node, ...]}
//      or a nested template: {"template": "address or GUID", "id": ..., "name": ...,
//          "active": ..., "layer": ..., "tag": ..., "transform": ...}
// Everything but "objects" and a component's "type" is optional. Component fields use the
// record form, strictly: unknown members are errors. A handle field holds {"ref": "local id"}
// naming an object or component of the same file; an object id given to a component-typed
// field means that object's first such component. Asset fields hold the address or GUID text.
//
// A template file has exactly one root; a scene file any number.
TemplateParseResult ParseTemplate(std::string_view text, std::string fileName,
                                  const SceneFileEnvironment& environment = {});
TemplateParseResult ParseSceneFile(std::string_view text, std::string fileName,
                                   const SceneFileEnvironment& environment = {});

}  // namespace engine
