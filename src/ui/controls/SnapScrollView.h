#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/core/Button.h"

namespace game {

// One card of a snapping carousel; a press of its optional button asks the view to glide to it.
class SnapScrollWidget : public engine::Component {
public:
    engine::Ref<Button> button;  // optional

    engine::Event<SnapScrollWidget&> OnClick;

    static void Describe(engine::Schema<SnapScrollWidget>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedSubscription pressed_;
};

// A horizontal carousel of equally wide cards that comes to rest with one card at the centre.
// The least of its kind: no drag inertia of its own (the scroll rect's), a plain glide onto the
// nearest card once the player lets go. Element numbers count from 1; indices from 0.
class SnapScrollView : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    float elementWidth = 200.0F;
    float spacing = 20.0F;
    float snapSpeed = 12.0F;  // per second, of the remaining distance

    // With the index of the card now nearest the centre; once at the end of Setup.
    engine::Event<int> OnIndexChanged;

    static void Describe(engine::Schema<SnapScrollView>& s);

    void Add(SnapScrollWidget& widget);
    void Cleanup();
    // Parents the cards under the content, waits for a layout pass, places the content at card
    // startIndex and announces it (an index below 0 is announced as it is).
    engine::Task<void> Setup(int startIndex);
    void GlideTo(int index);

    int ClosestElementNumber() const { return closestElementNumber_; }
    const std::vector<engine::Ref<SnapScrollWidget>>& Widgets() const { return widgets_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // After the base's frame step; derived views add their own.
    virtual void AfterFrame() {}

private:
    // The step between cards; 0 when the scene gives none that is positive and finite.
    float Pitch() const;
    float ContentX() const;
    void SetContentX(float x);
    int NearestElementNumber() const;

    std::vector<engine::Ref<SnapScrollWidget>> widgets_;
    std::vector<engine::ScopedSubscription> clicks_;
    int currentElementNumber_ = 0;
    int closestElementNumber_ = 0;
    int targetElementNumber_ = 0;
    bool placed_ = false;
    int setups_ = 0;
};

}  // namespace game
