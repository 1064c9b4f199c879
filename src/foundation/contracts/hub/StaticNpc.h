#pragma once

#include <functional>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IRepairableBuilding;
class MapChunk;

// A hub NPC that stays in place. The hub map shows it while it is unlocked: its chunk is
// unlocked and, when it has a building of its own, that building is assembled.
class StaticNpc : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> npcMapIcon;             // shown on the hub map; template
    std::shared_ptr<const engine::Sprite> npcMapBackground;       // behind the icon; template
    engine::Ref<IRepairableBuilding> assignedRepairableBuilding;  // optional; set in the scene

    static void Describe(engine::Schema<StaticNpc>& s);

    const engine::Sprite* MapIcon() const { return npcMapIcon.get(); }
    const engine::Sprite* MapBackground() const { return npcMapBackground.get(); }
    MapChunk* Chunk() const { return mapChunk_; }

    // False until a chunk has been assigned.
    virtual bool IsUnlocked() const;
    // Called once by the chunk that owns it, after the chunk assigned itself.
    virtual void Init(MapChunk& chunk) { (void)chunk; }

    // By the owning chunk before Init, with how it answers whether it is unlocked.
    void AssignChunk(MapChunk& chunk, std::function<bool()> chunkUnlocked);

private:
    MapChunk* mapChunk_ = nullptr;
    std::function<bool()> chunkUnlocked_;
};

}  // namespace game
