#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {
class AssetRegistry;
}

namespace game {

// Where process-wide settings assets are read from: the catalog the running game was given.
// Without one every settings type takes its built-in defaults.
class GlobalSettingsResources {
public:
    // Makes the registry the source for as long as this object lives.
    explicit GlobalSettingsResources(engine::AssetRegistry& registry);
    ~GlobalSettingsResources();
    GlobalSettingsResources(const GlobalSettingsResources&) = delete;
    GlobalSettingsResources& operator=(const GlobalSettingsResources&) = delete;

    // The asset of that type at "GlobalSettings/" + the type's registered name; null when
    // there is no source or no such asset, or when it does not load (logged).
    static std::shared_ptr<void> Load(std::type_index type);

private:
    engine::AssetRegistry* registry_;
};

// Base of a process-wide settings asset: the first Active() loads it from the global settings
// resources, or makes one with the defaults when none ships; every later call returns that
// same object.
template <typename T>
class ResourcesGlobalSetting {
public:
    static constexpr std::string_view GLOBAL_SETTING_PATH = "GlobalSettings/{0}";

    static T& Active() {
        if (!active) {
            active = std::static_pointer_cast<T>(GlobalSettingsResources::Load(typeid(T)));
            if (!active) {
                active = std::make_shared<T>();
            }
        }
        return *active;
    }

private:
    static inline std::shared_ptr<T> active;
};

}  // namespace game
