#pragma once

namespace game {

// Per-frame processing shared by states, actor parts, converters and other objects.
class IProcessable {
public:
    virtual ~IProcessable() = default;
    virtual void Process(float& deltaTime) = 0;
};

}  // namespace game
