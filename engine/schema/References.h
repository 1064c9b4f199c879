#pragma once

// Reference fields: handles to live objects and components (scene files and clones only)
// and references to assets by address or GUID text. Included by Schema.h.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/CappedName.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/schema/JsonContext.h"
#include "engine/schema/JsonValue.h"
#include "engine/schema/Schema.h"

namespace engine {

// What a handle field can point at: its declared type, and a checked conversion from a live
// object or component to it.
struct ReferenceTarget {
    std::type_index type;
    void* (*fromObject)(Object*);  // null when the object is not one
};

// The scene-file side of handle fields: writes a live target as a local id and reads a local
// id back as the target inside the tree being built. Scene files and clones provide one;
// plain records have none, so handle fields fail there.
class IReferenceCodec {
public:
    virtual ~IReferenceCodec() = default;
    virtual void WriteReference(const Object& target, JsonValue& out) = 0;
    // Sets resolved to the target converted by target.fromObject. A codec that only checks a
    // file (nothing is built yet) leaves resolved null.
    virtual bool ReadReference(const JsonValue& in, const ReferenceTarget& target, void*& resolved,
                               ReadContext& context) = 0;
};

// Finds assets by address or GUID text, for reading asset references into their assets.
class IAssetResolver {
public:
    virtual ~IAssetResolver() = default;
    // The asset under the key when it is of the type, else null.
    virtual std::shared_ptr<const void> ResolveAsset(std::string_view key,
                                                     std::type_index type) = 0;
    // True when the asset under the key is a file that reads but was refused for what it names;
    // false when it is missing or unreadable, or the resolver cannot tell.
    virtual bool RefusedForItsContent(std::string_view) { return false; }
};

// Collects the assets that asset references hold while a value is written (clones keep
// them, so the copy shares the same immutable assets).
class IAssetSink {
public:
    virtual ~IAssetSink() = default;
    virtual void KeepAsset(std::string_view key, std::type_index type,
                           std::shared_ptr<const void> asset) = 0;
};

// An asset named by address or GUID text; its JSON form is that text. Read with an asset
// resolver at hand (scene files, templates), it also holds the asset, shared and immutable.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string key, std::shared_ptr<const T> asset = nullptr)
        : key_(std::move(key)), asset_(std::move(asset)) {}

    const std::string& Key() const { return key_; }
    bool Empty() const { return key_.empty(); }
    const T* Get() const { return asset_.get(); }
    const std::shared_ptr<const T>& Shared() const { return asset_; }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.key_ == b.key_; }

private:
    std::string key_;
    std::shared_ptr<const T> asset_;
};

template <typename T>
struct JsonConverter<AssetRef<T>> {
    static void Write(const AssetRef<T>& value, JsonValue& out, WriteContext& context) {
        if (value.Empty()) {
            out = JsonValue::Null();
            return;
        }
        if (context.Assets() != nullptr && value.Shared()) {
            context.Assets()->KeepAsset(value.Key(), typeid(T), value.Shared());
        }
        out = JsonValue::String(value.Key());
    }
    static bool Read(const JsonValue& in, AssetRef<T>& value, ReadContext& context) {
        if (!in.IsString()) {
            return context.TypeMismatch("asset address or GUID text", in);
        }
        const std::string& key = in.AsString();
        if (key.empty() || context.Assets() == nullptr) {
            value = AssetRef<T>(key);
            return true;
        }
        auto asset = context.Assets()->ResolveAsset(key, typeid(T));
        if (!asset && context.Options().assetsMustResolve) {
            return context.Fail("no asset \"" + CappedName(key) + "\" of the field's type");
        }
        value = AssetRef<T>(key, std::static_pointer_cast<const T>(std::move(asset)));
        return true;
    }
    static bool IsTypeDefault(const AssetRef<T>& value) { return value.Empty(); }
};

// Handles to objects, components or interfaces that components implement.
template <typename T>
struct JsonConverter<Ref<T>> {
    static void Write(const Ref<T>& value, JsonValue& out, WriteContext& context) {
        const Object* object = ObjectOf(value.Get());
        if (object == nullptr || context.References() == nullptr) {
            out = JsonValue::Null();
            return;
        }
        context.References()->WriteReference(*object, out);
    }
    static bool Read(const JsonValue& in, Ref<T>& value, ReadContext& context) {
        if (context.References() == nullptr) {
            return context.Fail("object references can only be read from scene files");
        }
        void* resolved = nullptr;
        if (!context.References()->ReadReference(in, {typeid(T), &FromObject}, resolved, context)) {
            return false;
        }
        value = Ref<T>(static_cast<T*>(resolved));
        return true;
    }
    static bool IsTypeDefault(const Ref<T>& value) { return !value; }

private:
    static const Object* ObjectOf(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }
    static void* FromObject(Object* object) {
        if constexpr (std::is_base_of_v<T, Object>) {
            return object;
        } else {
            return dynamic_cast<T*>(object);
        }
    }
};

}  // namespace engine
