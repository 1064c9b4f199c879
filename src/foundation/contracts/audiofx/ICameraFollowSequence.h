#pragma once

namespace game {

// A placed list of camera shots that can be played (a boss's reveal).
class ICameraFollowSequence {
public:
    virtual ~ICameraFollowSequence() = default;
    virtual void Play() = 0;
};

}  // namespace game
