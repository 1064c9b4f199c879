#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Routine.h"
#include "ui/core/Widget.h"

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {
class Button;
class ISceneService;
}  // namespace game

namespace game::debugpanel {

// A header button that shows or hides a block of debug controls; every block starts folded.
class DebugFoldout : public Widget {
public:
    static constexpr float kExpandedIconDegrees = 180.0F;

    engine::Ref<Button> foldoutButton;  // set in the template
    engine::Ref<engine::Transform> foldoutIcon;
    engine::Ref<engine::Transform> holder;

    static void Describe(engine::Schema<DebugFoldout>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);
    void Subscribe();
    void UnSubscribe();

    bool IsExpanded() const { return isExpanded_; }
    void SetIsExpanded(bool value);
    void Fold(bool value);
    void ClickPerformed();

protected:
    void OnInit() override;
    void OnEnable() override;
    virtual void OnFolded(bool isExpanded) { (void)isExpanded; }

private:
    // False, logged, when the foldout or its parent is no UI transform.
    bool Rebuild();
    engine::Routine RebuildOwnNextFrame();

    ISceneService* sceneService_ = nullptr;
    bool isExpanded_ = false;
    engine::ScopedSubscription clicked_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game::debugpanel

#endif
