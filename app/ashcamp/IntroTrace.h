#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace ashcamp {

// The intro's language label, on the standard output each time it reads otherwise:
//   intro: language label reads <text>
class IntroTrace {
public:
    // Looks for the label as each state of the intro begins, until one is found.
    void OnStateEntered(const engine::World& world, const std::string& activeScene);
    void AfterFrame();

private:
    engine::Ref<engine::Text> label_;
    std::string printed_;
};

}  // namespace ashcamp
