#pragma once

#include "foundation/scenes/Scene.h"

namespace game {

// Scene roots whose start-up work belongs to the subsystems that own their scenes.

// "TutorialZone".
class TutorialZoneScene : public Scene {
public:
    static void Describe(engine::Schema<TutorialZoneScene>& s) { s.Base<Scene>(); }
};

// "Expedition".
class ExpeditionScene : public Scene {
public:
    static void Describe(engine::Schema<ExpeditionScene>& s) { s.Base<Scene>(); }
};

// "ZombieNests".
class ZombieNestScene : public Scene {
public:
    static void Describe(engine::Schema<ZombieNestScene>& s) { s.Base<Scene>(); }
};

}  // namespace game
