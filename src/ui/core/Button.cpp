/*
 * Tracks one pointer through down, drag, exit and up, and decides from a few flags whether the
 * press ends as a click. The down event resets the flags and records the position, drag compares
 * against that position, and up reads the result before clearing it. With an animation present,
 * the impressed and released events are handed to it as callbacks, so it decides when they are
 * raised; without one, down and up raise them directly. OnClick never waits for the animation.
 */
#include "ui/core/Button.h"
#include "foundation/contracts/audiofx/ISounds.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/core/IButtonAnimation.h"

namespace game {

void Button::Describe(engine::Schema<Button>& s) {
    s.Field("buttonText", &Button::buttonText);
}

void Button::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Button::Construct);
}

void Button::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void Button::Awake() {
    buttonAnimation_ = GetComponent<IButtonAnimation>();
    if (buttonAnimation_ != nullptr) {
        buttonAnimation_->Init(*this);
    }
    SetupParentRect();
}

void Button::SetupParentRect() {
    // The search begins at the parent, so a scroll view on the button's own object is not taken.
    // It is repeated whenever the parent changes, which keeps drags going to the current list.
    engine::Transform* parent = transform()->Parent();
    scrollRectParent_ =
        parent == nullptr ? nullptr : parent->GetComponentInParent<engine::ScrollRect>(true);
}

void Button::SetInteractable(bool interactable, bool withAnimation) {
    interactable_ = interactable;
    // A pointer that entered while the button was disabled sends no second enter event, so the
    // hover state is caught up here from pointerOver_, which is kept up even while disabled.
    if (interactable && pointerOver_) {
        mouseOverObject_ = true;
    }
    if (buttonAnimation_ != nullptr && withAnimation) {
        buttonAnimation_->SetInteractable(interactable);
    }
}

void Button::ClickPerformed() {
    OnClick.Raise();
}

void Button::NullifyActions() {
    OnImpressed.Clear();
    OnRelease.Clear();
    OnClick.Clear();
}

engine::Text* Button::LabelText() {
    if (buttonText) {
        return buttonText.Get();
    }
    // The flag, not the pointer, marks the search as done, so a failed search is remembered too: a
    // text added under the button later is not picked up.
    if (!labelLookedUp_) {
        labelLookedUp_ = true;
        foundLabelText_ = GetComponentInChildren<engine::Text>(true);
    }
    return foundLabelText_.Get();
}

engine::Image* Button::GetImage() {
    if (!imageLookedUp_) {
        imageLookedUp_ = true;
        image_ = GetComponent<engine::Image>();
    }
    return image_.Get();
}

engine::RectTransform* Button::GetRectTransform() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

std::string Button::GetText() {
    engine::Text* label = LabelText();
    return label == nullptr ? std::string() : label->GetText();
}

void Button::SetText(std::string text) {
    if (engine::Text* label = LabelText()) {
        label->SetText(std::move(text));
    }
}

void Button::OnPointerDown(engine::PointerEventData& eventData) {
    heldDown_ = true;
    // Set here as well as on enter, because the end of a press clears it while the pointer may
    // still rest on the button; a second click in place would otherwise not count.
    mouseOverObject_ = true;
    pointerDragged_ = false;
    pointerOver_ = true;
    clickPosition_ = eventData.position;
    if (!interactable_) {
        return;
    }
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->SetSelectedGameObject(gameObject());
    }
    if (engine::ScrollRect* scroll = scrollRectParent_.Get()) {
        scroll->StopMovement();
    }
    if (buttonAnimation_ != nullptr) {
        // The subscribers as they are now, as the press began.
        buttonAnimation_->PressAnimation([impressed = OnImpressed] { impressed.Raise(); });
    } else {
        OnImpressed.Raise();
    }
}

void Button::OnPointerUp(engine::PointerEventData& eventData) {
    if (!interactable_) {
        return;
    }
    if (!pointerDragged_) {
        if (buttonAnimation_ != nullptr) {
            buttonAnimation_->ReleaseAnimation([released = OnRelease] { released.Raise(); });
        } else {
            OnRelease.Raise();
        }
        if (mouseOverObject_ && heldDown_) {
            ClickPerformed();
        }
    } else if (buttonAnimation_ != nullptr) {
        buttonAnimation_->ReleaseAnimation(nullptr);
    }
    // Runs after the click test, since it clears mouseOverObject_, and before heldDown_ is
    // cleared, since the exit path reads that flag to release the look.
    OnPointerExit(eventData);
    heldDown_ = false;
}

void Button::OnPointerExit(engine::PointerEventData&) {
    pointerOver_ = false;
    if (!interactable_) {
        return;
    }
    if (buttonAnimation_ != nullptr && heldDown_) {
        buttonAnimation_->ReleaseAnimation([released = OnRelease] { released.Raise(); });
    }
    mouseOverObject_ = false;
}

void Button::OnPointerEnter(engine::PointerEventData&) {
    pointerOver_ = true;
    if (interactable_) {
        mouseOverObject_ = true;
    }
}

void Button::OnDrag(engine::PointerEventData& eventData) {
    // Measured afresh at each drag event from the press position: a move of (60, 80) is exactly
    // 100 and counts as a drag, (60, 79) is about 99.2 and does not. Coming back inside the
    // threshold resets this flag, but the hover flag stays cleared until the pointer enters again,
    // so there is still no click.
    pointerDragged_ =
        engine::Vector2::Distance(clickPosition_, eventData.position) >= DRAG_THRESHOLD;
    if (pointerDragged_) {
        OnPointerExit(eventData);
    }
    if (engine::ScrollRect* scroll = scrollRectParent_.Get()) {
        scroll->OnDrag(eventData);
    }
}

void Button::OnBeginDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = scrollRectParent_.Get()) {
        scroll->OnBeginDrag(eventData);
    }
}

void Button::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = scrollRectParent_.Get()) {
        scroll->OnEndDrag(eventData);
    }
}

}  // namespace game
