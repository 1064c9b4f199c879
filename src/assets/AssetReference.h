#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/schema/Schema.h"

namespace engine {
class Template;
}

namespace game {

// A reference to an asset by its catalog GUID, resolved only when it is loaded (a plain
// asset field loads its asset as soon as its record is read). Its JSON form is the GUID text.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid) : guid_(std::move(guid)) {}
    virtual ~AssetReference() = default;

    const std::string& AssetGUID() const { return guid_; }
    bool Empty() const { return guid_.empty(); }

    // Whether a loaded asset, or an asset path, may stand behind this reference.
    virtual bool ValidateAsset(const engine::Template& asset) const;
    virtual bool ValidateAsset(std::string_view) const { return true; }

    friend bool operator==(const AssetReference& a, const AssetReference& b) {
        return a.guid_ == b.guid_;
    }

private:
    std::string guid_;
};

}  // namespace game

template <>
struct engine::JsonConverter<game::AssetReference> {
    static void Write(const game::AssetReference& value, JsonValue& out, WriteContext&) {
        out = JsonValue::String(value.AssetGUID());
    }
    static bool Read(const JsonValue& in, game::AssetReference& value, ReadContext& context) {
        if (!in.IsString()) {
            return context.TypeMismatch("asset GUID text", in);
        }
        value = game::AssetReference(in.AsString());
        return true;
    }
    static bool IsTypeDefault(const game::AssetReference& value) { return value.Empty(); }
};
