#pragma once

#include <string>

namespace game {

// What the hub still asks of a resource, for the converter cards.
class IConvertersInfo {
public:
    virtual ~IConvertersInfo() = default;
    // Still required by the current building, tool, garage and scavenger goals minus what is
    // held; negative when more is held than needed.
    virtual int SumCurrentConvertersRequirements(const std::string& resourceKey) = 0;
};

}  // namespace game
