/*
 * Watches two things in the inventory's dialogs and prints them as they finish: the power toast,
 * and the character figure tilted by a drag. Neither is event driven; AfterFrame compares what it
 * sees with the state kept from the call before and prints on a change. A dialog or widget that is
 * not there yet ends that half of the work for the frame.
 */
#include "app/ashcamp/InventoryTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/inventory/InventoryDialog.h"
#include "items/preview/CharacterEquipmentPreview.h"
#include "items/preview/UIRotatingElement.h"
#include "player/ui/CombatPowerWidgets.h"
#include "ui/hud/AnimatedValueText.h"

namespace ashcamp {
namespace {

// Below this the figure stands upright.
constexpr float kUpright = 0.01F;

// How far the element leans forward or back, in degrees either way.
float Lean(const engine::Transform& tilted) {
    // Brings an angle above 180 to its negative twin before taking the size: 350 becomes -10 and
    // so a lean of 10, the same as for an angle of 10.
    const float x = tilted.LocalEulerAngles().x;
    return std::abs(x > 180.0F ? x - 360.0F : x);
}

}  // namespace

void InventoryTrace::TraceToast(const game::IUIManager& ui) {
    const auto* inventory = ui.GetBuiltDialog<game::InventoryDialog>();
    // Another dialog instance has its own toast, so the widget is looked up afresh and counted as
    // hidden.
    if (inventory != inventory_) {
        inventory_ = inventory;
        toast_ =
            inventory != nullptr
                ? inventory->gameObject()->GetComponentInChildren<game::CPNotificationWidget>(true)
                : nullptr;
        toastShown_ = false;
    }
    const game::CPNotificationWidget* toast = toast_.Get();
    const auto* group = toast != nullptr ? toast->GetComponent<engine::CanvasGroup>() : nullptr;
    const game::AnimatedValueText* amount = toast != nullptr ? toast->amountText.Get() : nullptr;
    if (group == nullptr || amount == nullptr) {
        return;
    }
    // The first value is taken as the toast appears and the second as it vanishes, when the line
    // is printed; a count from 120 to 150 reads "120 to 150".
    const bool shown = group->Alpha() > 0.0F;
    if (shown && !toastShown_) {
        toastFrom_ = amount->CurrentValue();
    } else if (!shown && toastShown_) {
        const engine::Image* arrow = toast->arrowImage.Get();
        // The direction is read from the arrow's vertical scale; a missing arrow prints as down.
        const bool up = arrow != nullptr && arrow->transform()->LocalScale().y > 0.0F;
        std::printf("power toast: %d to %d, arrow %s\n", toastFrom_, amount->CurrentValue(),
                    up ? "up" : "down");
        std::fflush(stdout);
    }
    toastShown_ = shown;
}

void InventoryTrace::TraceFigure(const game::IUIManager& ui) {
    const auto* detail = ui.GetBuiltDialog<game::EquipmentPreview>();
    const game::CharacterEquipmentPreview* figure =
        detail != nullptr ? detail->characterPreview.Get() : nullptr;
    const auto* tilter =
        figure != nullptr ? figure->GetComponent<game::UIRotatingElement>() : nullptr;
    const engine::Transform* tilted = tilter != nullptr ? tilter->target.Get() : nullptr;
    if (tilted == nullptr) {
        return;
    }
    const float lean = Lean(*tilted);
    if (tilter->Rotating()) {
        // The first frame of a drag starts the maximum over, so an earlier drag's lean does not
        // carry into this one.
        mostLean_ = dragging_ ? std::max(mostLean_, lean) : lean;
        dragging_ = true;
        return;
    }
    if (dragging_) {
        dragging_ = false;
        leaning_ = true;
        std::printf("figure: leaned %.1f under a drag\n", mostLean_);
        std::fflush(stdout);
    }
    // Follows straight on from a drag's end, so a figure already upright at that moment prints
    // both lines in one call.
    if (leaning_ && lean < kUpright) {
        leaning_ = false;
        std::printf("figure: upright again\n");
        std::fflush(stdout);
    }
}

void InventoryTrace::AfterFrame(const game::IUIManager& ui) {
    TraceToast(ui);
    TraceFigure(ui);
}

}  // namespace ashcamp
