#pragma once

#include "config/records/SpriteAddress.h"

namespace engine {
struct Sprite;
template <typename T>
class AssetRef;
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
        Idle,     // no job runs, it was claimed, or its timer has not been stepped yet
        Running,  // the timed row shows the fraction and the seconds left
        Claim,    // time is up: the badge asks for the claim with the sprite
    };
    State state = State::None;
    float fraction = 0.0F;
    int secondsLeft = 0;
    bool hidesBadge = false;  // while running: the badge gives way to the timed row
    // The claim's sprite: a tool level's address, or else the building's or objective's own.
    SpriteAddress spriteAddress;
    const engine::AssetRef<engine::Sprite>* sprite = nullptr;

    // Whether the panel would show the same (the bar's fraction aside).
    bool SameShown(const ObjectiveTimedJob& other) const {
        return state == other.state && secondsLeft == other.secondsLeft &&
               hidesBadge == other.hidesBadge && spriteAddress == other.spriteAddress &&
               sprite == other.sprite;
    }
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
