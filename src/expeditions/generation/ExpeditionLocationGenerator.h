#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "expeditions/generation/ExpeditionsGrid.h"
#include "expeditions/generation/IExpeditionLocationGenerator.h"

namespace game {

class IAssets;

// The expedition scene's generator object: its grid settings are scene content, and the chunk
// copies it places become its children.
class ExpeditionLocationGenerator final : public engine::Component,
                                          public engine::IInjectable,
                                          public IExpeditionLocationGenerator {
public:
    using Contracts = engine::Contracts<IExpeditionLocationGenerator>;

    std::int32_t size = 10;
    std::int32_t cellSize = 1;
    engine::Vector3 origin{0.0f, 10.0f, 0.0f};
    // Only the editor outline.
    engine::Color gizmosColor{0.0f, 1.0f, 0.546f, 1.0f};

    static void Describe(engine::Schema<ExpeditionLocationGenerator>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IAssets& assets);

    void Generate(std::uint32_t seed, const ChunkTemplates& primaryChunks,
                  const ChunkTemplates& specialChunks, const ChunkTemplates& secondaryChunks,
                  const ChunkTemplates& oneByOneChunks, bool cleanUpExisting) override;
    engine::Transform& Parent() override { return *transform(); }
    void CleanUp() override;

    // The grid of the last generation; null before the first.
    const ExpeditionsGrid* Grid() const { return grid_.get(); }

private:
    engine::GameObject* MakeCopy(const ChunkTemplate& chunk, std::optional<engine::Vector3> at);

    IAssets* assets_ = nullptr;
    std::unique_ptr<ExpeditionsGrid> grid_;
};

}  // namespace game
