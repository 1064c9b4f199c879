#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/SnapScrollView.h"

namespace game {

// One difficulty of the boss dialog's carousel: its number, a locked or unlocked background
// and a glow while it is the centred one. The lock is only shown: a locked one stays selectable.
class BossDifficultyButtonWidget final : public SnapScrollWidget {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> levelText;
    SpriteAddress unlockedSprite;
    SpriteAddress lockedSprite;
    engine::Ref<engine::GameObject> glow;

    static void Describe(engine::Schema<BossDifficultyButtonWidget>& s);

    void Setup(bool isLocked, int levelNumber);
    void SetGlowState(bool value);

    bool IsLocked() const { return isLocked_; }
    int LevelNumber() const { return levelNumber_; }
    const SpriteAddress& ShownBackground() const { return shownBackground_; }

private:
    bool isLocked_ = false;
    int levelNumber_ = 0;
    SpriteAddress shownBackground_;
};

}  // namespace game
