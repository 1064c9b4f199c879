#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class IExpeditionProgress;
class ISceneService;

// The HUD's complete-expedition button: it opens the result, which does the leaving. While the
// result is up this widget is transparent and the pause dialog hidden; a completed run keeps
// the button so the player can come back to the result after staying.
class LeaveExpeditionWidget final : public Widget {
public:
    bool doDisableOnClick = false;
    engine::Ref<Button> completeExpeditionButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // may be absent

    static void Describe(engine::Schema<LeaveExpeditionWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IExpeditionProgress& expeditionProgress, ISceneService& sceneService);

    // Transparent while the result shows (alpha 0); opaque again after (alpha 1).
    void Show();
    void Hide();

private:
    void Subscribe();
    void Unsubscribe();
    void HandleClick();
    void BeforeResultOpen();
    void BeforeResultClose();
    void SetButtonVisible(bool visible);
    void SetPauseDialogVisible(bool visible);

    IExpeditionProgress* expeditionProgress_ = nullptr;
    engine::ScopedSubscription clickSubscription_;
    engine::ScopedSubscription resultOpenSubscription_;
    engine::ScopedSubscription resultCloseSubscription_;
    engine::ScopedSubscription sceneChangeSubscription_;
};

}  // namespace game
