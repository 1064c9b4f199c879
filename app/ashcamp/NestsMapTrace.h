#pragma once

#include <map>

#include "engine/scene/Ref.h"

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {
class UIManagerProvider;
class ZombieNestsLevelWidget;
class ZombieNestsMapDialog;
}  // namespace game

namespace ashcamp {

// What a player watching the nests map would note, one line each on the standard output:
//   nests map: <AreaCompleted|LevelCompleted|Regular> in area <n>   (each opening)
//   nests map: <card>/<level> goo dissolved                         (a level's goo gone)
//   nests map: enter on <card>/<level>, <level text>      (the enter panel shown on a level)
class NestsMapTrace {
public:
    void AfterFrame(engine::DiContainer* project);

private:
    void Follow(game::ZombieNestsMapDialog& map);

    engine::DiContainer* project_ = nullptr;
    game::UIManagerProvider* uiProvider_ = nullptr;
    bool open_ = false;
    const game::ZombieNestsLevelWidget* enterShownOn_ = nullptr;
    std::map<const game::ZombieNestsLevelWidget*, float> goo_;
};

}  // namespace ashcamp
