#pragma once

#include "engine/scene/Ref.h"

namespace game {
class CPNotificationWidget;
class InventoryDialog;
class IUIManager;
}  // namespace game

namespace ashcamp {

// What the inventory's moving parts do, one line each on the standard output: the combat power
// toast once it has faded again (the value it counted from and to, and which way its arrow
// pointed), and the equipment detail's figure tilted under a drag (the most it leaned, in
// degrees) and back upright:
//   power toast: <from> to <to>, arrow up|down
//   figure: leaned <degrees> under a drag   figure: upright again
class InventoryTrace {
public:
    void AfterFrame(const game::IUIManager& ui);

private:
    void TraceToast(const game::IUIManager& ui);
    void TraceFigure(const game::IUIManager& ui);

    const game::InventoryDialog* inventory_ = nullptr;
    engine::Ref<game::CPNotificationWidget> toast_;
    bool toastShown_ = false;
    int toastFrom_ = 0;
    bool dragging_ = false;
    bool leaning_ = false;
    float mostLean_ = 0.0F;
};

}  // namespace ashcamp
