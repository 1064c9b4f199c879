#pragma once

#include <memory>

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

class IGarageObjectivesService;
class IGarageProgressService;
class IHarvestToolUpgrade;
class Objective;

// What the objective panel's timed row and claim badge show for the job an objective waits
// for: a building's repair, the camp's tool upgrade or the truck's garage objective.
struct ObjectiveTimedJob {
    enum class State {
        None,     // the objective waits for no timed job; the panel is left as it is
        Idle,     // no job runs, or it was claimed: the timed row is hidden
        Running,  // the timed row shows the fraction and the seconds left
        Claim,    // time is up: the badge asks for the claim with the sprite
    };
    State state = State::None;
    float fraction = 0.0F;
    int secondsLeft = 0;
    std::shared_ptr<const engine::Sprite> sprite;
};

// Reads the job of the objective kinds that wait for one; the first matching kind (derived
// kinds included) decides.
class ObjectiveTimedJobReader {
public:
    ObjectiveTimedJobReader(IHarvestToolUpgrade& harvestToolUpgrade,
                            IGarageObjectivesService& garageObjectives,
                            IGarageProgressService& garageProgress)
        : harvestToolUpgrade_(harvestToolUpgrade),
          garageObjectives_(garageObjectives),
          garageProgress_(garageProgress) {}

    ObjectiveTimedJob Read(Objective& objective) const;

private:
    IHarvestToolUpgrade& harvestToolUpgrade_;
    IGarageObjectivesService& garageObjectives_;
    IGarageProgressService& garageProgress_;
};

}  // namespace game
