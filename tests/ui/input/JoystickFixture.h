/*
 * Builds a joystick, alone or inside an open dialog, and feeds it touches. Positions are given
 * local to the touch area's centre, turned into screen points by ScreenAt, wrapped as event data
 * by At and passed straight to the joystick's handlers by Press and DragTo. A test makes the
 * joystick first, since the helpers read its inputRect.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerGestures.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiFixture.h"
#include "ui/input/FloatingJoystick.h"
#include "ui/input/JoystickDialog.h"

namespace game::testing {

// A joystick on an 800 x 600 touch area in the middle of the screen, its handle resting off the
// holder's centre so positions relative to the rest position show.
class JoystickFixture : public UiFixture {
protected:
    static constexpr engine::Vector2 REST{3.0F, 4.0F};

    FloatingJoystick& MakeJoystick(engine::RectTransform* parent = nullptr) {
        FloatingJoystick* joystick = nullptr;
        // The joystick pointer is filled in by the callback, so Make has to run it before
        // returning; the dereference below relies on that.
        Make(
            "TouchArea",
            [&](engine::GameObject& area) {
                auto* rect = area.GetComponent<engine::RectTransform>();
                rect->SetSizeDelta({800.0F, 600.0F});
                area.AddComponent<engine::Image>();
                engine::RectTransform& holder = scene.AddRect("StickHolder", rect);
                // A child of the holder, so its anchored position is relative to the holder and
                // does not change when the holder moves to the touch point.
                engine::RectTransform& handle = scene.AddRect("Handle", &holder);
                handle.SetSizeDelta({40.0F, 40.0F});
                handle.SetAnchoredPosition(REST);
                engine::RectTransform& arrow = scene.AddRect("Arrow", &holder);
                joystick = area.AddComponent<FloatingJoystick>();
                joystick->inputRect = rect;
                joystick->stickHolder = &holder;
                joystick->handle = &handle;
                joystick->directionIndicator = &scene.AddRect("Indicator", &holder);
                joystick->arrowImage = arrow.gameObject()->AddComponent<engine::Image>();
            },
            parent);
        return *joystick;
    }

    // An open joystick dialog holding a joystick.
    JoystickDialog& MakeJoystickDialog() {
        auto& dialog = MakeDialog<JoystickDialog>("JoystickDialog", false, DialogType::HUD);
        dialog.Open();
        dialog.floatingJoystick = &MakeJoystick(dialog.GetComponent<engine::RectTransform>());
        return dialog;
    }

    // The screen point at a position local to the touch area's centre.
    static engine::Vector2 ScreenAt(const FloatingJoystick& joystick, engine::Vector2 local) {
        // Adds local units to screen pixels one to one, which holds only while the canvas is
        // neither scaled nor rotated.
        return engine::PointerGestures::ScreenPointOf(*joystick.inputRect) + local;
    }

    static engine::PointerEventData At(const FloatingJoystick& joystick, engine::Vector2 local) {
        engine::PointerEventData data;
        data.position = ScreenAt(joystick, local);
        return data;
    }

    static void Press(FloatingJoystick& joystick, engine::Vector2 local) {
        auto data = At(joystick, local);
        joystick.OnPointerDown(data);
    }

    // The position is absolute, not a step; deflection is measured from the last Press, so press
    // first.
    static void DragTo(FloatingJoystick& joystick, engine::Vector2 local) {
        auto data = At(joystick, local);
        joystick.OnDrag(data);
    }
};

}  // namespace game::testing
