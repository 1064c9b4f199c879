#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/controls/SnapScrollData.h"
#include "ui/core/Button.h"

namespace game {

class IState;
class IStatesFactory;
class SnapScrollViewStateMachine;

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

// A horizontal carousel over a scroll rect whose content lays its cards out in a row: dragged,
// released, it coasts, then pulls itself onto the nearest card; a tap on a card or a step to
// the next or previous one glides there. Both run on unscaled time. Element numbers count from
// 1; the announced indices from 0.
class SnapScrollView : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    float autoSnapSpeed = 2.0F;             // the pull's growth per second, in units per frame
    float clickSnapDuration = 0.3F;         // seconds
    float scrollingEnterThreshold = 20.0F;  // screen pixels

    // With the index of the card now nearest; once at the end of Setup.
    engine::Event<int> OnIndexChanged;

    SnapScrollView();
    ~SnapScrollView() override;
    static void Describe(engine::Schema<SnapScrollView>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IStatesFactory& statesFactory);

    void Add(SnapScrollWidget& widget);
    void Cleanup();
    // Parents the cards under the content, waits for a layout pass, places the content at card
    // startIndex and announces it. A start outside the cards is announced as it is and then
    // glides onto the nearest card without a second announcement.
    engine::Task<void> Setup(int startIndex);
    // Nothing without cards.
    void MovePrevious();
    void MoveNext();

    int ClosestElementNumber() const { return data_.closestElementNumber; }
    const std::vector<engine::Ref<SnapScrollWidget>>& Widgets() const { return data_.snapWidgets; }
    // None until enabled with a states factory.
    IState* ActiveState() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // After the base's frame step; derived views add their own.
    virtual void AfterFrame() {}

private:
    void SyncData();
    void MoveToElement(int elementNumber);

    SnapScrollData data_;
    std::unique_ptr<SnapScrollViewStateMachine> stateMachine_;
    int currentElementNumber_ = 0;
    int setups_ = 0;
};

}  // namespace game
