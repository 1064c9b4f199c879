#pragma once

#include "assets/pools/GameObjectPool.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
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

protected:
    void OnInit() override;

private:
    void Refresh();

    engine::ScopedSubscription dialogOpened_;
    engine::ScopedSubscription dialogClosed_;
};

}  // namespace game
