#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ICheckpoint;
class IUIManager;

// A small screen panel that hangs over a point of the world. Its subclass is its kind and
// decides its parts. Once the scene is ready it moves under the world-space dialog and follows
// its target on screen. A completed checkpoint on the popup's own object freezes its visibility.
class ModularPopupBase : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<ModularPopupBase>&) {}

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IUIManager& uiManager);

    // Shows unless its checkpoint is completed.
    void Show();
    // Hides unless restricted or its checkpoint is completed.
    void Hide();
    // Restricted, the popup cannot be hidden; setting shows it, clearing hides it.
    void SetHideRestriction(bool restriction);
    bool HideRestriction() const { return hideRestriction_; }
    void SetFollowTarget(engine::Transform* newFollowTarget,
                         std::optional<engine::Vector3> newOffset = std::nullopt);
    void PutPopupIntoWorldSpaceDialogs();

    engine::Event<> OnShow;
    engine::Event<> OnHide;

protected:
    void LateUpdate() override;

private:
    bool CheckpointCompleted() const;

    engine::Ref<engine::Transform> followTarget_;
    engine::Vector3 offset_;
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::RectTransform> canvasRectTransform_;
    IUIManager* uiManager_ = nullptr;
    engine::Ref<ICheckpoint> checkpoint_;
    bool hideRestriction_ = false;
};

}  // namespace game
