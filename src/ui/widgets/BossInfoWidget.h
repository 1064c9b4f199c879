#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"

namespace game {

// What a boss fight's item find is made of.
struct BossItemFindSummands {
    float playerItemFind = 0.0F;
    int difficultyBonus = 0;
    int baseItemFind = 0;
};

// The boss dialog's item-find breakdown, each summand written as "+{0}".
class BossInfoWidget final : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> playerItemFindText;
    engine::Ref<engine::Text> difficultyBonusText;
    engine::Ref<engine::Text> baseItemFindText;

    static void Describe(engine::Schema<BossInfoWidget>& s);

    void Show(const BossItemFindSummands& summands);
    void Hide();
    bool IsShown() const;
};

}  // namespace game
