#pragma once

#include "engine/core/Event.h"

namespace game {

// A popup handler that finishes something: scene logic waits for OnComplete or forces the end.
class ICompletable {
public:
    virtual ~ICompletable() = default;
    virtual engine::Event<>& OnComplete() = 0;
    virtual void Complete() = 0;
};

}  // namespace game
