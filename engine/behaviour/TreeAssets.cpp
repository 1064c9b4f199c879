/*
 * Stores assets by key and type together, so one key can serve several types; the recorder copies
 * what the upstream resolver finds into that store.
 */
#include "engine/behaviour/TreeAssets.h"

namespace engine::behaviour {

std::shared_ptr<const void> TreeAssets::ResolveAsset(std::string_view key, std::type_index type) {
    const auto it = assets_.find({std::string(key), type});
    return it != assets_.end() ? it->second : nullptr;
}

void TreeAssets::KeepAsset(std::string_view key, std::type_index type,
                           std::shared_ptr<const void> asset) {
    assets_[{std::string(key), type}] = std::move(asset);
}

std::shared_ptr<const void> RecordingResolver::ResolveAsset(std::string_view key,
                                                            std::type_index type) {
    std::shared_ptr<const void> asset = upstream_.ResolveAsset(key, type);
    // A miss is not stored, but null is still returned to the caller.
    if (asset) {
        kept_.KeepAsset(key, type, asset);
    }
    return asset;
}

}  // namespace engine::behaviour
