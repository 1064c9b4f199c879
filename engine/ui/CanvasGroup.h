#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Alpha and interaction switches for a UI subtree. Groups combine through the parents up to
// one that ignores its parents: alphas multiply, and one group that is not interactable or
// does not block raycasts switches that off below it. Disabled groups count for nothing.
class CanvasGroup : public Component {
public:
    ~CanvasGroup() override;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to [0, 1]
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Combined over the object and its parents.
    static float CombinedAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
