/*
 * Keeps a list of child elements, sorts it, sizes the panel to its active ones and switches
 * between a collapsed and an expanded state. The list is filled on Awake or on the first
 * UpdateView, whichever comes first, and later calls sort it again and recompute visibility.
 * OpenWidget and CloseWidget change size, background and scrolling, then tell the elements and
 * last the OnOpen and OnClose listeners. Subclasses that fold by themselves bracket their enabled
 * time with StartFolding and StopFolding.
 */
#include "ui/hud/ExpandableWidget.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/FadeExtensions.h"
#include "ui/input/IInputService.h"

namespace game {

void ExpandableWidget::Describe(engine::Schema<ExpandableWidget>& s) {
    s.Field("alignmentType", &ExpandableWidget::alignmentType);
    s.Field("widgetRect", &ExpandableWidget::widgetRect);
    s.Field("scrollRect", &ExpandableWidget::scrollRect);
    s.Field("disableIfSingle", &ExpandableWidget::disableIfSingle);
    s.Field("backgroundImage", &ExpandableWidget::backgroundImage);
    s.Field("minRectHeight", &ExpandableWidget::minRectHeight);
    s.Field("maxRectHeight", &ExpandableWidget::maxRectHeight);
    s.Field("paddingTop", &ExpandableWidget::paddingTop);
    s.Field("paddingBottom", &ExpandableWidget::paddingBottom);
    s.Field("widgetMoveSpeed", &ExpandableWidget::widgetMoveSpeed);
    s.Field("widgetMovementEase", &ExpandableWidget::widgetMovementEase);
    s.Field("closedWidgetBackgroundColor", &ExpandableWidget::closedWidgetBackgroundColor);
    s.Field("openWidgetBackgroundColor", &ExpandableWidget::openWidgetBackgroundColor);
}

void ExpandableWidget::Awake() {
    Widget::Awake();
    // An earlier UpdateView may have collected the elements already; a second pass would list them
    // twice.
    if (!isInitialized_) {
        Initialize();
    }
}

void ExpandableWidget::Initialize() {
    // Set before the loop because Add calls UpdateView, which would otherwise enter Initialize
    // again without end.
    isInitialized_ = true;
    for (IExpandableElement* element :
         gameObject()->GetComponentsInChildren<IExpandableElement>(true)) {
        Add(*element);
    }
    // Also without elements, so an empty panel hides.
    UpdateView();
    OnAwake();
}

void ExpandableWidget::Add(IExpandableElement& element) {
    expandableElements_.push_back(&element);
    UpdateView();
}

void ExpandableWidget::Remove(IExpandableElement& element) {
    // Erases each entry for this element and does nothing when there is none. Order and visibility
    // are not touched until the next UpdateView.
    std::erase(expandableElements_, &element);
}

void ExpandableWidget::UpdateView() {
    if (!isInitialized_) {
        Initialize();
        return;
    }
    SortElements();
    ApplyVisibility();
}

void ExpandableWidget::SortElements() {
    // Stable, so elements with equal Order keep their places from one refresh to the next.
    std::stable_sort(expandableElements_.begin(), expandableElements_.end(),
                     [](const IExpandableElement* a, const IExpandableElement* b) {
                         return a->Order() < b->Order();
                     });
    for (IExpandableElement* element : expandableElements_) {
        if (engine::Transform* transform = element->ElementTransform()) {
            // Moving each to the end in turn leaves the siblings in list order: orders 3, 1, 2 are
            // moved as 1, 2, 3. Children that are no elements end up in front of them.
            transform->SetAsLastSibling();
        }
    }
}

void ExpandableWidget::ApplyVisibility() {
    // With no active element the whole panel goes off, with one it shows without the
    // disableIfSingle objects, with two or more everything shows.
    const std::size_t active = GetActiveElements().size();
    for (const engine::Ref<engine::GameObject>& object : disableIfSingle) {
        if (object) {
            object->SetActive(active > 1);
        }
    }
    gameObject()->SetActive(active >= 1);
}

void ExpandableWidget::StartFolding(IInputService* input) {
    if (input != nullptr) {
        inputDirectionChanged_ = engine::ScopedSubscription(
            input->OnInputDirectionChanged(), [this](const engine::Vector2& direction) {
                // A zero direction, such as a released stick, does not fold the panel.
                if (direction.SqrMagnitude() > 0.0f) {
                    CloseWidget();
                }
            });
    }
    if (IUIManager* manager = GetUIManager()) {
        dialogClosed_ = engine::ScopedSubscription(manager->OnDialogClosed(), [this](Dialog&) {
            CloseWidget();
            AfterDialogClosed();
        });
    }
}

void ExpandableWidget::StopFolding() {
    inputDirectionChanged_.Reset();
    dialogClosed_.Reset();
}

void ExpandableWidget::UpdateExpandableElementsViews() {
    // A view refresh may change the list (an element turning itself off refreshes the panel).
    const std::vector<IExpandableElement*> elements = expandableElements_;
    for (IExpandableElement* element : elements) {
        element->UpdateView();
    }
}

void ExpandableWidget::OpenWidget() {
    // Opening twice or with nothing to show is ignored, so OnOpen is raised once per real opening.
    if (isExpanded_ || !HasActiveElement()) {
        return;
    }
    ChangeWidgetSize(CalculateWidgetSize());
    // Set before the elements and listeners are told, so IsExpanded already answers true inside
    // their handlers.
    isExpanded_ = true;
    TweenBackground(openWidgetBackgroundColor);
    SetScrolling(true);
    for (IExpandableElement* element : expandableElements_) {
        element->OnOpen();
    }
    OnOpen.Raise();
}

void ExpandableWidget::CloseWidget() {
    if (!isExpanded_) {
        return;
    }
    // The collapsed size is the bare minimum, without the offset and paddings that
    // CalculateWidgetSize adds.
    ChangeWidgetSize(minRectHeight);
    isExpanded_ = false;
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // Stops a rewind that is still running, so two tweens never write the same scroll
        // position. SetTarget below is what lets this call find the tween.
        engine::TweenManager::Current().KillTarget(scroll);
        Extensions::DoFloat(scroll->VerticalNormalizedPosition(), 1.0f, SCROLL_RESET_DURATION,
                            [scroll](float value) { scroll->SetVerticalNormalizedPosition(value); })
            .SetTarget(*scroll)
            .SetUpdate(true);
    }
    TweenBackground(closedWidgetBackgroundColor);
    SetScrolling(false);
    for (IExpandableElement* element : expandableElements_) {
        element->OnClose();
    }
    OnClose.Raise();
}

void ExpandableWidget::ToggleWidget() {
    if (isExpanded_) {
        CloseWidget();
    } else {
        OpenWidget();
    }
}

void ExpandableWidget::RefreshWidgetSize() {
    ChangeWidgetSize(CalculateWidgetSize());
}

void ExpandableWidget::ChangeWidgetSize(float size) {
    engine::RectTransform* rect = widgetRect.Get();
    if (rect == nullptr) {
        return;
    }
    engine::TweenManager::Current().KillTarget(rect);
    const engine::Vector2 current = rect->SizeDelta();
    // Only the axis of the alignment changes. Anything but Horizontal, Unknown included, resizes
    // the height.
    const engine::Vector2 end = alignmentType == AlignmentTypeId::Horizontal
                                    ? engine::Vector2(size, current.y)
                                    : engine::Vector2(current.x, size);
    // widgetMoveSpeed is passed as the tween's duration, so a larger value moves the panel more
    // slowly.
    engine::DoSizeDelta(*rect, end, widgetMoveSpeed).SetEase(widgetMovementEase).SetUpdate(true);
}

float ExpandableWidget::CalculateWidgetSize() const {
    const float active = static_cast<float>(GetActiveElements().size());
    // With a minimum of 160, a maximum of 500 and three active elements this gives 160 + 2 * 160 =
    // 480; the offset of 10 and paddings of 5 and 5 make 500. No active element falls back to the
    // minimum. The inner max keeps the bounds in order, which std::clamp requires.
    const float elements = std::clamp(minRectHeight + (active - 1.0f) * SINGLE_ELEMENT_HEIGHT,
                                      minRectHeight, std::max(minRectHeight, maxRectHeight));
    return elements + ADDITIONAL_SIZE_OFFSET + paddingTop + paddingBottom;
}

std::vector<IExpandableElement*> ExpandableWidget::GetActiveElements() const {
    std::vector<IExpandableElement*> active;
    for (IExpandableElement* element : expandableElements_) {
        if (element->IsActive()) {
            active.push_back(element);
        }
    }
    return active;
}

bool ExpandableWidget::HasActiveElement() const {
    return std::any_of(expandableElements_.begin(), expandableElements_.end(),
                       [](const IExpandableElement* element) { return element->IsActive(); });
}

void ExpandableWidget::SetScrolling(bool open) {
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // A collapsed panel scrolls on neither axis, and neither does an open one whose alignment
        // is Unknown.
        scroll->horizontal = open && alignmentType == AlignmentTypeId::Horizontal;
        scroll->vertical = open && alignmentType == AlignmentTypeId::Vertical;
    }
}

void ExpandableWidget::TweenBackground(const engine::Color& color) {
    if (engine::Image* image = backgroundImage.Get()) {
        engine::TweenManager::Current().KillTarget(image);
        engine::DoColor(*image, color, widgetMoveSpeed).SetUpdate(true);
    }
}

}  // namespace game
