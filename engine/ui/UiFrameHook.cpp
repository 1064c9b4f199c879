/*
 * Refreshes root canvases before rebuilding marked layouts on each late tick; the loop, captured
 * by reference, must outlive the hook.
 */
#include "engine/ui/UiFrameHook.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

UiFrameHook::UiFrameHook(FrameLoop& loop)
    : lateTick_(loop.LateTick, [&loop] {
          Canvas::RefreshRoots(loop.GetWorld());
          LayoutRebuilder::RebuildMarked();
      }) {}

}  // namespace engine
