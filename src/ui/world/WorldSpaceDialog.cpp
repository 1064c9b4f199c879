/*
 * Controls the visibility of the world-space layer and hands out speech bubbles from its pool.
 * OnInit subscribes to the opening and closing of dialogs, and both events lead to Refresh, which
 * sets the alpha of the whole layer. Each DisplayBubble overload passes its arguments through
 * SetUpBubble, which takes a bubble and calls the matching Setup. The result is null when no
 * bubble could be taken, so callers have to check it.
 */
#include "ui/world/WorldSpaceDialog.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void WorldSpaceDialog::Describe(engine::Schema<WorldSpaceDialog>& s) {
    s.Field("canvasGroup", &WorldSpaceDialog::canvasGroup);
    s.Field("floatingInfoPool", &WorldSpaceDialog::floatingInfoPool);
}

void WorldSpaceDialog::OnInit() {
    Dialog::OnInit();
    // Done before the manager check, so the pool is reset even when there is no UI manager to
    // subscribe to.
    if (GameObjectPool* pool = floatingInfoPool.Get()) {
        pool->DisableAll(true);
    }
    IUIManager* manager = GetUIManager();
    if (manager == nullptr) {
        return;
    }
    // The subscriptions are kept in members because the callbacks capture this and must not
    // outlive the dialog.
    dialogOpened_ =
        engine::ScopedSubscription(manager->OnDialogOpened(), [this](Dialog&) { Refresh(); });
    dialogClosed_ =
        engine::ScopedSubscription(manager->OnDialogClosed(), [this](Dialog&) { Refresh(); });
}

// Asks the manager for the current state instead of trusting the event that arrived: if two
// full-screen dialogs are open and one closes, the layer stays at alpha 0. Without a group or
// manager the alpha is left alone.
void WorldSpaceDialog::Refresh() {
    const IUIManager* manager = GetUIManager();
    if (engine::CanvasGroup* group = canvasGroup.Get(); group != nullptr && manager != nullptr) {
        group->SetAlpha(manager->AnyFullScreenDialogOpen() ? 0.0F : 1.0F);
    }
}

float WorldSpaceDialog::LayerAlpha() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    // A layer without a canvas group cannot be faded, so it counts as fully opaque.
    return group != nullptr ? group->Alpha() : 1.0F;
}

// The argument types select the Setup overload, and forwarding lets a moved callback travel on
// without a copy.
template <typename... Args>
ISpeechBubble* WorldSpaceDialog::SetUpBubble(Args&&... args) {
    ISpeechBubble* bubble = TakeBubble();
    if (bubble != nullptr) {
        bubble->Setup(std::forward<Args>(args)...);
    }
    return bubble;
}

// A missing pool and a pool without a bubble end in the same error and a null result.
ISpeechBubble* WorldSpaceDialog::TakeBubble() {
    GameObjectPool* pool = floatingInfoPool.Get();
    ISpeechBubble* bubble = pool != nullptr ? pool->TakeKindOf<ISpeechBubble>() : nullptr;
    if (bubble == nullptr) {
        engine::log::Error("[WorldSpaceDialog] " + Name() +
                           " has no speech bubble in its floating-info pool; none is shown");
    }
    return bubble;
}

ISpeechBubble* WorldSpaceDialog::DisplayBubble(const std::string& text, engine::Transform& follow,
                                               bool defaultAnimation) {
    return SetUpBubble(text, follow, defaultAnimation);
}

ISpeechBubble* WorldSpaceDialog::DisplayBubble(const std::string& text, engine::Transform& follow) {
    return SetUpBubble(text, follow);
}

ISpeechBubble* WorldSpaceDialog::DisplayBubble(const ISpeechBubble::Icon& icon,
                                               engine::Transform& follow) {
    return SetUpBubble(icon, follow);
}

ISpeechBubble* WorldSpaceDialog::DisplayBubble(int gotKills, int needKills,
                                               engine::Transform& follow) {
    return SetUpBubble(gotKills, needKills, follow);
}

ISpeechBubble* WorldSpaceDialog::DisplayBubble(const ISpeechBubble::Icon& icon,
                                               const std::string& text, engine::Transform& follow,
                                               float delay) {
    return SetUpBubble(icon, text, follow, delay);
}

// The action is taken by value and moved into the bubble's Setup; if no bubble is available, it is
// discarded without being run.
ISpeechBubble* WorldSpaceDialog::DisplayBubble(const ISpeechBubble::Icon& icon,
                                               const std::string& text,
                                               const std::string& buttonText,
                                               std::function<void()> buttonAction,
                                               engine::Transform& follow) {
    return SetUpBubble(icon, text, buttonText, std::move(buttonAction), follow);
}

}  // namespace game
