/*
 * Folds a block of controls by switching the holder object on or off and turning the header icon.
 * Clicks, subscribed during injection, flip the state through Fold, which rebuilds the layout,
 * records the state, tells derived classes and only then touches the holder. Both subscriptions
 * are dropped when a scene change starts.
 */
#include "debug/panel/DebugFoldout.h"

#if ASHCAMP_DEBUG_TOOLS

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/RectExtensions.h"
#include "ui/core/Button.h"

namespace game::debugpanel {

void DebugFoldout::Describe(engine::Schema<DebugFoldout>& s) {
    s.Field("foldoutButton", &DebugFoldout::foldoutButton);
    s.Field("foldoutIcon", &DebugFoldout::foldoutIcon);
    s.Field("holder", &DebugFoldout::holder);
}

void DebugFoldout::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugFoldout::Construct);
}

void DebugFoldout::Construct(ISceneService& sceneService) {
    sceneService_ = &sceneService;
    Subscribe();
}

void DebugFoldout::Subscribe() {
    if (Button* button = foldoutButton.Get()) {
        clicked_ = engine::ScopedSubscription(button->OnClick, [this] { ClickPerformed(); });
    }
    if (sceneService_ != nullptr) {
        sceneChange_ = engine::ScopedSubscription(sceneService_->OnSceneChangeStarted(),
                                                  [this] { UnSubscribe(); });
    }
}

void DebugFoldout::UnSubscribe() {
    clicked_ = {};
    sceneChange_ = {};
}

void DebugFoldout::OnInit() {
    // Brings the flag, the icon and the holder into agreement, whatever the template left visible.
    Fold(false);
}

void DebugFoldout::OnEnable() {
    Rebuild();
}

void DebugFoldout::ClickPerformed() {
    Fold(!IsExpanded());
}

void DebugFoldout::SetIsExpanded(bool value) {
    isExpanded_ = value;
    if (engine::Transform* icon = foldoutIcon.Get()) {
        // The angle is set, not added: 180 degrees about z when expanded, 0 when folded, so
        // repeated calls don't turn the icon further.
        icon->SetLocalRotation(
            engine::Quaternion::Euler(0.0F, 0.0F, value ? kExpandedIconDegrees : 0.0F));
    }
}

// A foldout that cannot re-flow its list stays folded.
void DebugFoldout::Fold(bool value) {
    // This pass still sees the holder's old state; the routine Rebuild starts lays the foldout out
    // again a frame later, after the holder has changed.
    const bool rebuilt = Rebuild();
    SetIsExpanded(value && rebuilt);
    // Passes the state reached, not the one asked for: Fold(true) with a failed rebuild reports
    // false.
    OnFolded(IsExpanded());
    if (engine::Transform* block = holder.Get()) {
        block->gameObject()->SetActive(IsExpanded());
    }
}

bool DebugFoldout::Rebuild() {
    try {
        if (engine::Transform* parent = transform()->Parent()) {
            Extensions::ForceRebuildLayout(*parent);
        }
        // The foldout's own transform is checked even without a parent, and throws the type caught
        // below, so one handler logs the failure with the object's name.
        if (!dynamic_cast<engine::RectTransform*>(transform())) {
            throw std::invalid_argument("Given transform is not a rect transform");
        }
    } catch (const std::invalid_argument& error) {
        engine::log::Error("[DebugFoldout] " + Name() + ": " + error.what());
        return false;
    }
    // An inactive foldout starts no routine; OnEnable rebuilds it once it is shown.
    if (gameObject()->ActiveInHierarchy()) {
        StartRoutine(RebuildOwnNextFrame());
    }
    return true;
}

engine::Routine DebugFoldout::RebuildOwnNextFrame() {
    co_yield engine::NextFrame();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        Extensions::ForceRebuildLayout(*rect);
    }
}

}  // namespace game::debugpanel

#endif
