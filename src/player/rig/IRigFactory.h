#pragma once

namespace engine {
class Template;
}  // namespace engine

namespace game {

class RigPart;

// Makes part objects from rig-part templates.
class IRigFactory {
public:
    virtual ~IRigFactory() = default;
    // The new object's part, or null (logged) when the template makes no part.
    virtual RigPart* Create(const engine::Template& part) = 0;
};

}  // namespace game
