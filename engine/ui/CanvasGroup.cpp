/*
 * Works out the alpha and interaction switches that groups give an object by walking from it up
 * through its parents. The three static queries share that walk and differ in what their visitor
 * gathers and when it stops.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Calls visit on each group that counts for the object, nearest first, until it returns
// false or a group ignores its parents.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = object.transform(); t != nullptr; t = t->Parent()) {
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            // Skipped before its ignore flag is read, so a disabled group does not cut off the
            // parents either.
            if (!group->Enabled()) {
                continue;
            }
            if (!visit(*group) || group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Two nested groups at 0.5 give 0.25; with no group the result stays 1.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Overwriting is enough: the first false ends the walk, so a later true cannot replace it.
        allowed = group.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

CanvasGroup::~CanvasGroup() = default;

}  // namespace engine
