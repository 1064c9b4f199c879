#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// Runs layout: first every element's horizontal sizes (children before parents) and the
// horizontal placing (parents before children), then the same vertically, over the whole
// subtree. Marked layouts are rebuilt together in the frame's late phase (UiFrameHook).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Queues the outermost layout group of the chain that starts at the rectangle (when it has
    // a group) or at its parent (when that has one); nothing is queued outside any group.
    // Marks made while a rebuild runs are dropped: the rebuild already covers them.
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void RebuildMarked();
    static bool HasMarked();
};

}  // namespace engine
