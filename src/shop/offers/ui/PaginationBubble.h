#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// One page dot of a pagination, from the UI widget pool: the selected dot pops from 1.3 to
// its size over 0.25 s of real time.
class PaginationBubble final : public engine::Component {
public:
    static constexpr float kSelectedScale = 1.3F;
    static constexpr float kPopSeconds = 0.25F;

    static void Describe(engine::Schema<PaginationBubble>&) {}

    void ToggleSelection(bool selected);
    bool IsSelected() const { return selected_; }

private:
    bool selected_ = false;
};

}  // namespace game
