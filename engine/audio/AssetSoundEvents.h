#pragma once

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/ISoundEventSource.h"

namespace engine {

// Sound events as assets of the catalog, by address or GUID; the registry caches them.
class AssetSoundEvents final : public ISoundEventSource {
public:
    explicit AssetSoundEvents(AssetRegistry& assets) : assets_(assets) {}
    std::shared_ptr<const SoundEvent> FindEvent(std::string_view key) override;

private:
    AssetRegistry& assets_;
};

}  // namespace engine
