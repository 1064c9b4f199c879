/*
 * Runs one generation for the expedition scene: it builds a fresh grid from the scene's settings
 * and lets a LocationLayout fill it. The layout decides where chunks go and calls back into
 * MakeCopy to create them through the asset service. Construct must have supplied that service
 * before Generate can place anything. The grid stays here afterwards for readers, while the layout
 * lasts only for the call.
 */
#include "expeditions/generation/ExpeditionLocationGenerator.h"

#include "assets/IAssets.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "expeditions/generation/ChunkTemplate.h"
#include "expeditions/generation/LocationLayout.h"

namespace game {

void ExpeditionLocationGenerator::Describe(engine::Schema<ExpeditionLocationGenerator>& s) {
    s.Field("size", &ExpeditionLocationGenerator::size);
    s.Field("cellSize", &ExpeditionLocationGenerator::cellSize);
    s.Field("origin", &ExpeditionLocationGenerator::origin);
    s.Field("gizmosColor", &ExpeditionLocationGenerator::gizmosColor);
}

// Injection goes through Construct, which supplies the asset service.
void ExpeditionLocationGenerator::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ExpeditionLocationGenerator::Construct);
}

void ExpeditionLocationGenerator::Construct(IAssets& assets) {
    assets_ = &assets;
}

void ExpeditionLocationGenerator::Generate(std::uint32_t seed, const ChunkTemplates& primaryChunks,
                                           const ChunkTemplates& specialChunks,
                                           const ChunkTemplates& secondaryChunks,
                                           const ChunkTemplates& oneByOneChunks,
                                           bool cleanUpExisting) {
    if (cleanUpExisting) {
        // Runs before any placement, since it destroys all children and would take new copies
        // along with the old.
        CleanUp();
    }
    // Replacing the pointer destroys the previous grid, so a pointer obtained from Grid() earlier
    // must not be used after this. The grid is replaced even when the check below then stops the
    // generation.
    grid_ = std::make_unique<ExpeditionsGrid>(size, cellSize, origin, [](int x, int z) {
        auto item = std::make_shared<GridItem>();
        item->X = x;
        item->Z = z;
        return item;
    });
    if (assets_ == nullptr) {
        engine::log::Error("[ExpeditionLocationGenerator] Generate before Construct: no chunks");
        return;
    }
    LocationLayout layout(*grid_, seed,
                          [this](const ChunkTemplate& chunk, std::optional<engine::Vector3> at) {
                              // Capturing this is enough because the layout is a local and
                              // PlaceAll calls back before Generate returns.
                              return MakeCopy(chunk, at);
                          });
    layout.PlaceAll(primaryChunks, specialChunks, secondaryChunks, oneByOneChunks);
}

// Relies on Generate having checked the asset service. A null result is passed on for the layout
// to report, and only a real copy is parented.
engine::GameObject* ExpeditionLocationGenerator::MakeCopy(const ChunkTemplate& chunk,
                                                          std::optional<engine::Vector3> at) {
    engine::GameObject* copy = assets_->InstantiateCopy(*chunk.prefab, Placement{at});
    if (copy != nullptr) {
        copy->transform()->SetParent(transform(), true);
    }
    return copy;
}

void ExpeditionLocationGenerator::CleanUp() {
    // Takes the first child each time because the list shrinks with every destroy; a rising index
    // would skip children.
    while (transform()->ChildCount() > 0) {
        // A destroyed object leaves its parent at once.
        transform()->GetChild(0)->gameObject()->Destroy();
    }
}

}  // namespace game
