#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "nests/generator/IZombieNestsChunkFactory.h"

namespace game {

class IAssets;

// The nest scene's chunk factory over the asset service, in the release category
// "ZombieNestsChunkFactory"; a template already loaded is reused.
class ZombieNestsChunkFactory final : public IZombieNestsChunkFactory, public engine::IDisposable {
public:
    static constexpr const char* kCategory = "ZombieNestsChunkFactory";

    using Deps = engine::Deps<IAssets>;
    using Contracts = engine::Contracts<IZombieNestsChunkFactory, engine::IDisposable>;

    explicit ZombieNestsChunkFactory(IAssets& assets) : assets_(assets) {}

    void SetGeneratedChunksParent(engine::Transform& parent) override { parent_ = &parent; }
    engine::Transform* ChunksParent() const override { return parent_; }
    engine::Task<ZombieNestChunk*> CreateChunk(engine::Vector3 at, std::string address,
                                               engine::Transform* parent) override;
    void Dispose() override;

private:
    IAssets& assets_;
    engine::Transform* parent_ = nullptr;
};

}  // namespace game
