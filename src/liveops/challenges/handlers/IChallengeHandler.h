#pragma once

namespace game {

// A listener that turns another service's events into challenge counts.
class IChallengeHandler {
public:
    virtual ~IChallengeHandler() = default;
};

}  // namespace game
