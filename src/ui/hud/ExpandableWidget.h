#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Ease.h"
#include "ui/core/Widget.h"
#include "ui/hud/IExpandableElement.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class IInputService;

// A HUD side panel: collapsed to one button, expanded to a scrollable column (or row) of its
// active elements. It hides itself while no element is active. Sizes, colours and the scroll
// move on unscaled time, so they also run while the game is paused.
class ExpandableWidget : public Widget {
public:
    static constexpr float SINGLE_ELEMENT_HEIGHT = 160.0f;
    static constexpr float ADDITIONAL_SIZE_OFFSET = 10.0f;
    static constexpr float SCROLL_RESET_DURATION = 0.3f;

    AlignmentTypeId alignmentType = AlignmentTypeId::Unknown;  // set in the scene
    engine::Ref<engine::RectTransform> widgetRect;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<engine::GameObject>> disableIfSingle;
    engine::Ref<engine::Image> backgroundImage;
    float minRectHeight = 0.0f;
    float maxRectHeight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float widgetMoveSpeed = 1.0f;
    engine::Ease widgetMovementEase = engine::Ease::Linear;
    engine::Color closedWidgetBackgroundColor;
    engine::Color openWidgetBackgroundColor;

    engine::Event<> OnOpen;
    engine::Event<> OnClose;

    static void Describe(engine::Schema<ExpandableWidget>& s);

    void Add(IExpandableElement& element);
    void Remove(IExpandableElement& element);
    // Before the panel has collected its elements it does that; afterwards it re-sorts and
    // re-applies visibility.
    void UpdateView();
    void UpdateExpandableElementsViews();
    void OpenWidget();
    void CloseWidget();
    void ToggleWidget();
    void RefreshWidgetSize();
    void ChangeWidgetSize(float size);
    float CalculateWidgetSize() const;
    std::vector<IExpandableElement*> GetActiveElements() const;
    bool HasActiveElement() const;
    bool IsExpanded() const { return isExpanded_; }
    const std::vector<IExpandableElement*>& Elements() const { return expandableElements_; }

protected:
    void Awake() override;
    virtual void OnAwake() {}
    // Folds the panel on any stick movement and whenever a dialog closes, until StopFolding; the
    // self-closing panels call these when enabled and disabled.
    void StartFolding(IInputService* input);
    void StopFolding();
    // What follows the fold when a dialog closed.
    virtual void AfterDialogClosed() { UpdateExpandableElementsViews(); }

private:
    void Initialize();
    void SortElements();
    void ApplyVisibility();
    void SetScrolling(bool open);
    void TweenBackground(const engine::Color& color);

    engine::ScopedSubscription inputDirectionChanged_;
    engine::ScopedSubscription dialogClosed_;
    bool isExpanded_ = false;
    bool isInitialized_ = false;
    std::vector<IExpandableElement*> expandableElements_;
};

}  // namespace game
