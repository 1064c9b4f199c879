#pragma once

#include "config/balance/SkinTypeId.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IUiPool;
class SkinPreview;

// The one skin preview a panel or dialog shows, taken from the UI pool. Each Show replaces the
// one before; a load overtaken by a later Show or by Cancel goes back to the pool unplaced, so
// only the last skin asked for ever shows.
class SkinsBattlepassPreviewSlot {
public:
    void Show(IUiPool& pool, SkinTypeId skin, engine::Transform& parent,
              engine::LifetimeWatch owner);
    // A load still running places nothing.
    void Cancel() { ++load_; }
    SkinPreview* Preview() const { return preview_.Get(); }

private:
    static engine::Task<void> Load(SkinsBattlepassPreviewSlot* slot, IUiPool& pool, SkinTypeId skin,
                                   engine::Ref<engine::Transform> parent,
                                   engine::LifetimeWatch owner, int load);
    void Release();

    IUiPool* pool_ = nullptr;
    engine::Ref<SkinPreview> preview_;
    int load_ = 0;
};

}  // namespace game
