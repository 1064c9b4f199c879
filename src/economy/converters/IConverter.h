#pragma once

#include "foundation/states/IProcessable.h"

namespace game {

class ConverterConfig;

// A hub machine: a resource converter or a producer. Its timing comes from server time and its
// job from its saved record, so the fixed-step delta it is processed with is ignored.
class IConverter : public IProcessable {
public:
    virtual const ConverterConfig& Config() const = 0;
    virtual bool InProgress() = 0;
    virtual bool IsUnlocked() = 0;
    // Something is ready that the player should come and take.
    virtual bool IsCompleted() = 0;
};

}  // namespace game
