#pragma once

#include "minigames/driving/DrivingSceneRoot.h"

namespace game {

// "DrivingTutorialToHub": the drive from the tutorial zone to the camp, untaught; the banner
// always comes.
class TutorialToHubDrivingScene : public DrivingSceneRoot {
public:
    static void Describe(engine::Schema<TutorialToHubDrivingScene>& s) { s.Base<Scene>(); }

protected:
    bool RefreshesBanner() const override { return true; }
};

}  // namespace game
