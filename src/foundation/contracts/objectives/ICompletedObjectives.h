#pragma once

#include <string>

namespace game {

// Whether an objective of any map was completed, as save migration asks it.
class ICompletedObjectives {
public:
    virtual ~ICompletedObjectives() = default;
    virtual bool IsObjectiveCompleted(const std::string& guid) = 0;
};

}  // namespace game
