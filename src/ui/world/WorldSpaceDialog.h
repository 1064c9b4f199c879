#pragma once

#include <functional>
#include <string>

#include "assets/pools/GameObjectPool.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/objectives/ISpeechBubble.h"
#include "ui/core/Dialog.h"

namespace game {

// The layer of world-space widgets (bubbles, building progress, popups over world objects).
// While any full-screen dialog is open the whole layer is transparent; the widgets keep running
// underneath.
class WorldSpaceDialog : public Dialog {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<GameObjectPool> floatingInfoPool;

    static void Describe(engine::Schema<WorldSpaceDialog>& s);

    float LayerAlpha() const;

    // A bubble from the floating-info pool, set up over `follow`; none, logged, when the pool
    // holds no bubbles.
    ISpeechBubble* DisplayBubble(const std::string& text, engine::Transform& follow,
                                 bool defaultAnimation);
    ISpeechBubble* DisplayBubble(const std::string& text, engine::Transform& follow);
    ISpeechBubble* DisplayBubble(const ISpeechBubble::Icon& icon, engine::Transform& follow);
    ISpeechBubble* DisplayBubble(int gotKills, int needKills, engine::Transform& follow);
    ISpeechBubble* DisplayBubble(const ISpeechBubble::Icon& icon, const std::string& text,
                                 engine::Transform& follow, float delay);
    ISpeechBubble* DisplayBubble(const ISpeechBubble::Icon& icon, const std::string& text,
                                 const std::string& buttonText, std::function<void()> buttonAction,
                                 engine::Transform& follow);

protected:
    void OnInit() override;

private:
    void Refresh();
    ISpeechBubble* TakeBubble();
    // A taken bubble's setup of the same arguments.
    template <typename... Args>
    ISpeechBubble* SetUpBubble(Args&&... args);

    engine::ScopedSubscription dialogOpened_;
    engine::ScopedSubscription dialogClosed_;
};

}  // namespace game
