#pragma once

#include "foundation/contracts/objectives/ITutorialEvents.h"

namespace game {

// Whether the first play's tutorial is over, for features that wait for it.
class ITutorialService : public ITutorialEvents {
public:
    virtual bool IsTutorialCompleted() const = 0;
};

}  // namespace game
