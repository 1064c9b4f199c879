#pragma once

#include "engine/scene/Component.h"
#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {

// A maker's note on a scene object; it has no data or behaviour in the game.
class NoteComponent final : public engine::Component {
public:
    static void Describe(engine::Schema<NoteComponent>&) {}
};

}  // namespace game

#endif
