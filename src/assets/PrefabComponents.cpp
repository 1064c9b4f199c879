/*
 * Tells from a template's specs whether its root carries a component, without instantiating the
 * template. The root's own components are tested first, then the root of the template it is an
 * instance of, and so on down the nesting.
 */
#include "assets/PrefabComponents.h"

#include <memory>

#include "engine/scene/Component.h"

namespace game {
namespace {

bool ComponentIs(const engine::ComponentSpec& spec, std::type_index wanted,
                 bool (*isWanted)(const engine::Component&)) {
    if (spec.type == nullptr) {
        return false;
    }
    // The type and schema tests come first because they build no object.
    if (spec.type->type == wanted ||
        (spec.type->schema != nullptr && spec.type->schema().IsA(wanted))) {
        return true;
    }
    // Interfaces are not declared in schemas: ask a fresh, unattached instance.
    if (spec.type->createComponent) {
        const std::unique_ptr<engine::Component> probe = spec.type->createComponent();
        return isWanted(*probe);
    }
    return false;
}

bool NodeCarries(const engine::NodeSpec& node, std::type_index wanted,
                 bool (*isWanted)(const engine::Component&)) {
    for (const engine::ComponentSpec& spec : node.components) {
        if (ComponentIs(spec, wanted, isWanted)) {
            return true;
        }
    }
    // A nested template counts only with exactly one root; with two, the answer is false even if
    // one carries the component.
    return node.instanceOf != nullptr && node.instanceOf->Roots().size() == 1 &&
           NodeCarries(node.instanceOf->Roots().front(), wanted, isWanted);
}

}  // namespace

bool TemplateRootCarries(const engine::Template& prefab, std::type_index wanted,
                         bool (*isWanted)(const engine::Component&)) {
    return prefab.Roots().size() == 1 && NodeCarries(prefab.Roots().front(), wanted, isWanted);
}

}  // namespace game
