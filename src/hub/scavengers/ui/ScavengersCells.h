#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"

namespace engine {
struct Sprite;
}

namespace game {

class IItemWidgetUiPool;
class ItemWidget;

// The item cells one scavengers list holds: taken from the pool under its grid, all put back
// at once.
class ScavengersCells {
public:
    static std::shared_ptr<const engine::Sprite> SpriteOf(const SpriteAddress& address);

    void Bind(IItemWidgetUiPool& pool) { pool_ = &pool; }
    // None when the pool made none or the list was cleared meanwhile.
    engine::Task<ItemWidget*> Add(engine::Ref<engine::RectTransform> grid);
    void Clear();
    const std::vector<engine::Ref<ItemWidget>>& Cells() const { return cells_; }

private:
    IItemWidgetUiPool* pool_ = nullptr;
    std::vector<engine::Ref<ItemWidget>> cells_;
    // Grows at each clearing, so a take that finishes late knows it is stale.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace game
