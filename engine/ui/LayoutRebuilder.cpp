/*
 * Keeps one process-wide list of layout roots to rebuild and runs the layout passes over their
 * subtrees. MarkLayoutForRebuild climbs to the outermost group and queues it once; RebuildMarked
 * empties the list and hands each root still alive to ForceRebuildLayoutImmediate. That does the
 * whole horizontal axis before the vertical one, so heights can depend on widths already placed.
 * Groups resized by a pass try to mark themselves again, which the rebuilding counter turns away.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

struct RebuildState {
    std::vector<Ref<RectTransform>> marked;
    // A counter rather than a flag, so a rebuild started inside another does not let marks through
    // again when it ends.
    int rebuilding = 0;
};

RebuildState& State() {
    static RebuildState state;
    return state;
}

template <typename T>
std::vector<T*> Live(const RectTransform& rect) {
    std::vector<T*> live;
    for (T* item : rect.gameObject()->GetComponents<T>()) {
        // An interface pointer says nothing about being enabled, hence the cross-cast to
        // Component; an item that is no Component counts as live.
        const auto* component = dynamic_cast<const Component*>(item);
        if (component == nullptr || component->IsActiveAndEnabled()) {
            live.push_back(item);
        }
    }
    return live;
}

std::vector<RectTransform*> ActiveChildren(const RectTransform& rect) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i));
        if (child != nullptr && child->gameObject()->ActiveInHierarchy()) {
            children.push_back(child);
        }
    }
    return children;
}

void Calculate(RectTransform& rect, bool horizontal) {
    for (RectTransform* child : ActiveChildren(rect)) {
        Calculate(*child, horizontal);
    }
    for (ILayoutElement* element : Live<ILayoutElement>(rect)) {
        horizontal ? element->CalculateLayoutInputHorizontal()
                   : element->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform& rect, bool horizontal) {
    for (ILayoutController* controller : Live<ILayoutController>(rect)) {
        horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
    }
    for (RectTransform* child : ActiveChildren(rect)) {
        Control(*child, horizontal);
    }
}

bool HasGroup(const RectTransform& rect) {
    return !Live<LayoutGroup>(rect).empty();
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.gameObject()->ActiveInHierarchy()) {
        return;
    }
    ++State().rebuilding;
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
    --State().rebuilding;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RebuildState& state = State();
    if (state.rebuilding > 0) {
        return;
    }
    RectTransform* root = HasGroup(rect) ? &rect : nullptr;
    if (root == nullptr && rect.ParentRect() != nullptr && HasGroup(*rect.ParentRect())) {
        root = rect.ParentRect();
    }
    if (root == nullptr) {
        return;
    }
    // A nested group's sizes feed its parent group, so the climb goes on while the direct parent
    // has a live group; one plain rectangle in between ends the chain.
    while (root->ParentRect() != nullptr && HasGroup(*root->ParentRect())) {
        root = root->ParentRect();
    }
    const Ref<RectTransform> ref(root);
    if (std::find(state.marked.begin(), state.marked.end(), ref) == state.marked.end()) {
        state.marked.push_back(ref);
    }
}

void LayoutRebuilder::RebuildMarked() {
    const auto marked = std::exchange(State().marked, {});
    for (const Ref<RectTransform>& rect : marked) {
        if (rect) {
            ForceRebuildLayoutImmediate(*rect);
        }
    }
}

// Destroyed roots stay listed until RebuildMarked, so a list that is not empty would not prove
// there is work.
bool LayoutRebuilder::HasMarked() {
    return std::any_of(State().marked.begin(), State().marked.end(),
                       [](const Ref<RectTransform>& rect) { return rect.Alive(); });
}

}  // namespace engine
