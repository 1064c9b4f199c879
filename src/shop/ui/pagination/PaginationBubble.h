#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// One page dot of a pagination, from a widget pool: the selected dot pops from 1.3 to its size
// over 0.25 s of real time and shows its selected sprite.
class PaginationBubble final : public engine::Component, public IPoolable {
public:
    static constexpr float kSelectedScale = 1.3F;
    static constexpr float kPopSeconds = 0.25F;

    engine::Ref<engine::Image> targetImage;  // set in the template; optional
    engine::AssetRef<engine::Sprite> selectedSprite;
    engine::AssetRef<engine::Sprite> notSelectedSprite;

    static void Describe(engine::Schema<PaginationBubble>& s);

    void ToggleSelection(bool selected);
    bool IsSelected() const { return selected_; }

private:
    bool selected_ = false;
};

}  // namespace game
