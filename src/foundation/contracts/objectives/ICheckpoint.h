#pragma once

namespace game {

// Names one checkpoint so that scene pieces can complete and test it without code.
class ICheckpoint {
public:
    virtual ~ICheckpoint() = default;
    virtual void Complete() = 0;
    virtual bool IsCompleted() = 0;
};

}  // namespace game
