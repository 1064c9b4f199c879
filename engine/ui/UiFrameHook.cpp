#include "engine/ui/UiFrameHook.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

UiFrameHook::UiFrameHook(FrameLoop& loop)
    : lateTick_(loop.LateTick, [&loop] {
          for (Canvas* canvas : loop.GetWorld().FindObjectsOfType<Canvas>()) {
              if (canvas->IsRootCanvas()) {
                  canvas->Refresh();
              }
          }
          LayoutRebuilder::RebuildMarked();
      }) {}

}  // namespace engine
