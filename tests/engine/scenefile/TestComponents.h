/*
 * Supplies components, a type registry and an asset resolver for tests of scenes and templates.
 * The components refer to one another directly, in a list, through an interface and to an asset,
 * so the tests have several kinds of reference to resolve. Text names a component by the string
 * under which TestTypes registers it, and MapAssets answers the asset keys.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/Schema.h"

namespace scenefile_test {

using namespace engine;

class Health : public Component {
public:
    int hp = 100;
    static void Describe(Schema<Health>& s) { s.Field("hp", &Health::hp).AtLeast(0); }
};

class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual int Damage() const = 0;
};

class Gun : public Component, public IWeapon {
public:
    int damage = 1;
    Ref<Health> target;
    Ref<GameObject> muzzle;
    Ref<Transform> aim;
    std::vector<Ref<Health>> spares;
    AssetRef<Template> bullet;
    int Damage() const override { return damage; }
    static void Describe(Schema<Gun>& s) {
        s.Field("damage", &Gun::damage);
        s.Field("target", &Gun::target);
        s.Field("muzzle", &Gun::muzzle);
        s.Field("aim", &Gun::aim);
        s.Field("spares", &Gun::spares);
        s.Field("bullet", &Gun::bullet);
        // IWeapon is a second base at its own address inside a Gun, so a type-erased Gun can fill
        // Holster's weapon only through this declared cast.
        s.Implements<IWeapon>();
    }
};

// Holds its weapon by interface.
class Holster : public Component {
public:
    Ref<IWeapon> weapon;
    Ref<Health> owner;
    static void Describe(Schema<Holster>& s) {
        s.Field("weapon", &Holster::weapon);
        s.Field("owner", &Holster::owner);
    }
};

// Remembers whether it was injected before it woke.
class WakeProbe : public Component {
public:
    bool injected = false;
    int awakeCalls = 0;
    bool injectedAtAwake = false;
    static void Describe(Schema<WakeProbe>&) {}

protected:
    void Awake() override {
        ++awakeCalls;
        // Copies the flag, so an injection that comes after waking leaves this false.
        injectedAtAwake = injected;
    }
};

inline const TypeRegistry& TestTypes() {
    // Built on the first call and never deleted, so the reference stays valid until the process
    // ends.
    static TypeRegistry* types = [] {
        auto* registry = new TypeRegistry();
        registry->Register<Health>("Health");
        registry->Register<Gun>("Gun");
        registry->Register<Holster>("Holster");
        registry->Register<WakeProbe>("WakeProbe");
        return registry;
    }();
    return *types;
}

// Assets by key, as the asset registry will provide them.
class MapAssets : public IAssetResolver {
public:
    std::map<std::string, std::shared_ptr<const void>> templates;
    std::shared_ptr<const void> ResolveAsset(std::string_view key, std::type_index type) override {
        const auto it = templates.find(std::string(key));
        // The stored pointers carry no type, so a known key asked for as anything but Template
        // gives null, just like an unknown key.
        return it != templates.end() && type == typeid(Template) ? it->second : nullptr;
    }
};

}  // namespace scenefile_test
