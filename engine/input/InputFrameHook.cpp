/*
 * Ties Input::NextFrame to the loop's Input event, which Step raises once per frame.
 */
#include "engine/input/InputFrameHook.h"

#include "engine/input/Input.h"

namespace engine {

InputFrameHook::InputFrameHook(FrameLoop& loop)
    : subscription_(loop.Input, [] { Input::NextFrame(); }) {}

}  // namespace engine
