/*
 * Narrows an asset reference to templates with a given root component, while its JSON form stays
 * the plain GUID text. The type is checked when a loaded template is passed to ValidateAsset, not
 * while reading JSON.
 */
#pragma once

#include <string>
#include <utility>

#include "assets/AssetReference.h"
#include "assets/PrefabComponents.h"

namespace game {

// A reference restricted to templates whose root carries a T.
template <typename T>
class AssetReferencePrefab : public AssetReference {
public:
    AssetReferencePrefab() = default;
    explicit AssetReferencePrefab(std::string guid) : AssetReference(std::move(guid)) {}

    bool ValidateAsset(const engine::Template& prefab) const override {
        return TemplateRootCarries<T>(prefab);
    }
    // Repeated because overriding one overload hides the other in this class. A path alone does
    // not show the components, so any path passes.
    bool ValidateAsset(std::string_view) const override { return true; }
};

}  // namespace game

template <typename T>
struct engine::JsonConverter<game::AssetReferencePrefab<T>> {
    static void Write(const game::AssetReferencePrefab<T>& value, JsonValue& out,
                      WriteContext& context) {
        JsonConverter<game::AssetReference>::Write(value, out, context);
    }
    static bool Read(const JsonValue& in, game::AssetReferencePrefab<T>& value,
                     ReadContext& context) {
        // Read into a plain reference first, so a failed read leaves the value untouched.
        game::AssetReference plain;
        if (!JsonConverter<game::AssetReference>::Read(in, plain, context)) {
            return false;
        }
        value = game::AssetReferencePrefab<T>(plain.AssetGUID());
        return true;
    }
    static bool IsTypeDefault(const game::AssetReferencePrefab<T>& value) { return value.Empty(); }
};
