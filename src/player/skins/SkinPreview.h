#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// The animated model of a skin in the shop's offer. Its template's events call these.
class SkinPreview final : public engine::Component {
public:
    engine::Ref<engine::GameObject> background;

    static void Describe(engine::Schema<SkinPreview>& s) {
        s.Field("background", &SkinPreview::background);
    }

    void DisableBackground() {
        if (engine::GameObject* shown = background.Get()) {
            shown->SetActive(false);
        }
    }
};

}  // namespace game
