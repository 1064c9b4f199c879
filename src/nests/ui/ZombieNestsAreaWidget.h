#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "nests/ui/ZombieNestsLevelWidget.h"
#include "ui/core/Widget.h"

namespace game {

// One area card of the nests map, its level widgets in level order; handed out by the UI pool.
class ZombieNestsAreaWidget final : public Widget {
public:
    std::vector<engine::Ref<ZombieNestsLevelWidget>> levelWidgets;  // set in the template

    static void Describe(engine::Schema<ZombieNestsAreaWidget>& s);

    const std::vector<engine::Ref<ZombieNestsLevelWidget>>& LevelWidgets() const {
        return levelWidgets;
    }
    // The level widget of a slot, none outside the card.
    ZombieNestsLevelWidget* LevelWidget(int slot) const;
    int LevelCount() const { return static_cast<int>(levelWidgets.size()); }
    // Every level shown done.
    void HideCompletedLevels();
    // Every level locked-free and under whole goo, as a fresh card.
    void RestoreLevelWidgets();
};

}  // namespace game
