#pragma once

namespace game {

// A part ticked on every fixed physics step by its actor's view; the step is only read.
class IFixedProcessable {
public:
    virtual ~IFixedProcessable() = default;
    virtual void FixedProcess(float& deltaTime) = 0;
};

}  // namespace game
