#pragma once

namespace game {

// A part ticked on every frame by its actor's view; the step is only read.
class IProcessable {
public:
    virtual ~IProcessable() = default;
    virtual void Process(float& deltaTime) = 0;
};

// A part ticked on every fixed physics step by its actor's view.
class IFixedProcessable {
public:
    virtual ~IFixedProcessable() = default;
    virtual void FixedProcess(float& deltaTime) = 0;
};

}  // namespace game
