#include "config/records/ResourcesGlobalSetting.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/schema/TypeRegistry.h"

namespace game {
namespace {

engine::AssetRegistry* source = nullptr;

}  // namespace

GlobalSettingsResources::GlobalSettingsResources(engine::AssetRegistry& registry)
    : previous_(source) {
    source = &registry;
}

GlobalSettingsResources::~GlobalSettingsResources() {
    source = previous_;
}

std::shared_ptr<void> GlobalSettingsResources::Load(std::type_index type) {
    if (source == nullptr) {
        return nullptr;
    }
    const engine::TypeEntry* entry = engine::TypeRegistry::Global().Find(type);
    if (entry == nullptr) {
        engine::log::Error(std::string("Global settings of unregistered type ") + type.name() +
                           " take their defaults");
        return nullptr;
    }
    const std::string address = "GlobalSettings/" + entry->name;
    if (!source->Contains(address)) {
        return nullptr;
    }
    return source->Load(address, type);
}

}  // namespace game
