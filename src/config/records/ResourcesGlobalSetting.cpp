#include "config/records/ResourcesGlobalSetting.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/schema/TypeRegistry.h"

namespace game {
namespace {

// The newest registered catalog is the source; hosts may end in any order.
std::vector<engine::AssetRegistry*>& Sources() {
    static std::vector<engine::AssetRegistry*> sources;
    return sources;
}

}  // namespace

GlobalSettingsResources::GlobalSettingsResources(engine::AssetRegistry& registry)
    : registry_(&registry) {
    Sources().push_back(registry_);
}

GlobalSettingsResources::~GlobalSettingsResources() {
    auto& sources = Sources();
    sources.erase(std::find(sources.begin(), sources.end(), registry_));
}

std::shared_ptr<void> GlobalSettingsResources::Load(std::type_index type) {
    if (Sources().empty()) {
        return nullptr;
    }
    engine::AssetRegistry* source = Sources().back();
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
