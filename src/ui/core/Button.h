#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class IButtonAnimation;
class ISounds;

// Base of every pressable control. Turns pointer events into OnImpressed (pressed), OnRelease
// (released) and OnClick (a press that ends on the button). Moving DRAG_THRESHOLD pixels or more
// from where the pointer went down cancels the click; drags are passed on to the nearest scroll
// view above, so lists stay scrollable through their buttons, and a press stops that view's
// inertia. The look is left to an optional IButtonAnimation on the same object. A button that
// is not interactable keeps only its bookkeeping (and still passes drags on).
class Button : public engine::Component,
               public engine::IInjectable,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IPointerEnterHandler,
               public engine::IPointerExitHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
public:
    static constexpr float DRAG_THRESHOLD = 100.0f;

    engine::Ref<engine::Text> buttonText;  // set in the template

    static void Describe(engine::Schema<Button>& s);

    engine::Event<> OnImpressed;
    engine::Event<> OnRelease;
    engine::Event<> OnClick;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds);

    void SetupParentRect();
    void SetInteractable(bool interactable, bool withAnimation = true);
    bool Interactable() const { return interactable_; }
    void ForceClick() { ClickPerformed(); }
    virtual void ClickPerformed();
    void CleanOnClickSubscriptions() { OnClick.Clear(); }
    void NullifyActions();

    bool HeldDown() const { return heldDown_; }
    bool MouseOverObject() const { return mouseOverObject_; }
    // buttonText when set, else the first text under the button (looked up once).
    engine::Text* LabelText();
    engine::Image* GetImage();
    engine::RectTransform* GetRectTransform() const;
    std::string GetText();
    void SetText(std::string text);
    engine::ScrollRect* ScrollRectParent() const { return scrollRectParent_.Get(); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    // The creation step: finds the animation and the scroll view above.
    void Awake() override;
    void OnTransformParentChanged() override { SetupParentRect(); }

    ISounds* GetSounds() const { return sounds_; }
    IButtonAnimation* GetButtonAnimation() const { return buttonAnimation_; }

private:
    ISounds* sounds_ = nullptr;
    IButtonAnimation* buttonAnimation_ = nullptr;
    engine::Ref<engine::ScrollRect> scrollRectParent_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> foundLabelText_;
    bool imageLookedUp_ = false;
    bool labelLookedUp_ = false;
    bool pointerDragged_ = false;
    bool pointerOver_ = false;
    engine::Vector2 clickPosition_;
    bool interactable_ = true;
    bool heldDown_ = false;
    bool mouseOverObject_ = false;
};

}  // namespace game
