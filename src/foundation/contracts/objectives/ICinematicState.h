#pragma once

namespace game {

// Whether a cinematic holds the screen, for the displays that step aside while one plays.
class ICinematicState {
public:
    virtual ~ICinematicState() = default;
    virtual bool IsShowingCinematic() const = 0;
};

}  // namespace game
