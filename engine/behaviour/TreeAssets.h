#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/schema/References.h"

namespace engine::behaviour {

// The assets a tree's task fields refer to (other trees, say), resolved once when the tree
// is loaded or built, so every instance reads its fields with the same assets at hand.
class TreeAssets final : public IAssetResolver, public IAssetSink {
public:
    std::shared_ptr<const void> ResolveAsset(std::string_view key, std::type_index type) override;
    void KeepAsset(std::string_view key, std::type_index type,
                   std::shared_ptr<const void> asset) override;

private:
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> assets_;
};

// Forwards to the loading resolver and keeps what it gives.
class RecordingResolver final : public IAssetResolver {
public:
    RecordingResolver(IAssetResolver& upstream, TreeAssets& kept)
        : upstream_(upstream), kept_(kept) {}
    std::shared_ptr<const void> ResolveAsset(std::string_view key, std::type_index type) override;

private:
    IAssetResolver& upstream_;
    TreeAssets& kept_;
};

}  // namespace engine::behaviour
