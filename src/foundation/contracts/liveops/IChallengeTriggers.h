#pragma once

namespace game {

// Defined with the challenge records.
enum class ChallengeTriggers : int;

// Counts steps of the challenges' triggers; the challenges facade implements it.
class IChallengeTriggers {
public:
    virtual ~IChallengeTriggers() = default;
    virtual void IncreaseTrigger(ChallengeTriggers trigger, int amount) = 0;
};

}  // namespace game
