/*
 * Drives a horizontal card carousel through a block of data shared with a state machine. The view
 * copies its scene fields into data_ and hands that block to the states. Each frame it lets the
 * active state work first, then compares closestElementNumber with its own copy and raises
 * OnIndexChanged when they differ. Steps to a neighbour and clamped starts go through
 * MoveToElement, which enters the gliding state. Cards are added before Setup, because Setup
 * parents them and measures the step from the first one.
 */
#include "ui/controls/SnapScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/states/IStatesFactory.h"
#include "ui/controls/SnapScrollStates.h"

namespace game {

void SnapScrollWidget::Describe(engine::Schema<SnapScrollWidget>& s) {
    s.Field("button", &SnapScrollWidget::button);
}

void SnapScrollWidget::OnEnable() {
    if (Button* pressed = button.Get()) {
        // The lambda captures this, so the subscription is held in a member that OnDisable
        // empties.
        pressed_ = engine::ScopedSubscription(pressed->OnClick, [this] { OnClick.Raise(*this); });
    }
}

void SnapScrollWidget::OnDisable() {
    pressed_ = {};
}

// ---- shared data ----

float SnapScrollData::Pitch() const {
    // The step is the first card's width plus the layout spacing, so a card 300 wide with a
    // spacing of 20 gives 320. The other cards are taken to be as wide as the first.
    const engine::RectTransform* first = widget.Get();
    const engine::HorizontalLayoutGroup* layout = layoutGroup.Get();
    const float pitch = (first != nullptr ? first->Size().x : 0.0F) +
                        (layout != nullptr ? layout->GetSettings().spacing : 0.0F);
    // A result of 0 means there is no usable step. NaN, infinite and negative sums end up there
    // too, so callers need only test for a pitch above 0 before they divide.
    return std::isfinite(pitch) && pitch > 0.0F ? pitch : 0.0F;
}

float SnapScrollData::ContentX() const {
    const engine::RectTransform* rect = content.Get();
    return rect != nullptr ? rect->AnchoredPosition().x : 0.0F;
}

void SnapScrollData::SetContentX(float x) {
    if (engine::RectTransform* rect = content.Get()) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
}

void SnapScrollData::StopScrollRect() {
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->StopMovement();
    }
}

// The content moves left as the index rises, hence the negated x. With a pitch of 320 and x at
// -700 the quotient is about 2.19, which gives index 2; a content dragged right of the first card
// gives index 0.
int SnapScrollData::NearestIndex(float pitch) const {
    const int count = static_cast<int>(snapWidgets.size());
    if (pitch <= 0.0F || count == 0) {
        // Without a step or cards the last known number is turned into an index, and the max keeps
        // a number of 0 from becoming -1.
        return std::max(0, closestElementNumber - 1);
    }
    // Halves to even (the default rounding mode).
    const float nearest = std::nearbyint(-ContentX() / pitch);
    // The early return above guarantees count - 1 is not negative, as clamp needs its bounds in
    // order. Clamping before the cast keeps a far drag within the range of int.
    return static_cast<int>(std::clamp(nearest, 0.0F, static_cast<float>(count - 1)));
}

// Turns the index from 0 into a number from 1. Without a pitch or cards the number keeps its
// value, so nothing new is announced.
void SnapScrollData::UpdateClosest(float pitch) {
    if (pitch > 0.0F && !snapWidgets.empty()) {
        closestElementNumber = NearestIndex(pitch) + 1;
    }
}

// ---- view ----

SnapScrollView::SnapScrollView() = default;
// Defined here and not in the header, which only forward-declares the state machine: unique_ptr
// needs the complete type to delete it.
SnapScrollView::~SnapScrollView() = default;

void SnapScrollView::Describe(engine::Schema<SnapScrollView>& s) {
    s.Field("scrollRect", &SnapScrollView::scrollRect);
    s.Field("content", &SnapScrollView::content);
    s.Field("layoutGroup", &SnapScrollView::layoutGroup);
    s.Field("autoSnapSpeed", &SnapScrollView::autoSnapSpeed);
    s.Field("clickSnapDuration", &SnapScrollView::clickSnapDuration);
    s.Field("scrollingEnterThreshold", &SnapScrollView::scrollingEnterThreshold);
}

void SnapScrollView::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SnapScrollView::Construct);
}

void SnapScrollView::Construct(IStatesFactory& statesFactory) {
    stateMachine_ = std::make_unique<SnapScrollViewStateMachine>(statesFactory);
}

IState* SnapScrollView::ActiveState() const {
    return stateMachine_ != nullptr ? stateMachine_->ActiveState() : nullptr;
}

// Overwrites the settings only; the card list, the closest number and the measured card keep their
// values. It runs again before states are entered, so changed fields reach them.
void SnapScrollView::SyncData() {
    data_.scrollRect = scrollRect;
    data_.content = content;
    data_.layoutGroup = layoutGroup;
    data_.autoSnapSpeed = autoSnapSpeed;
    data_.clickSnapDuration = clickSnapDuration;
    data_.scrollingEnterThreshold = scrollingEnterThreshold;
    data_.view = Watch();
}

void SnapScrollView::Add(SnapScrollWidget& widget) {
    data_.snapWidgets.emplace_back(&widget);
}

void SnapScrollView::Cleanup() {
    data_.snapWidgets.clear();
}

engine::Task<void> SnapScrollView::Setup(int startIndex) {
    const engine::LifetimeWatch alive = Watch();
    // Each call takes a number of its own. If a second Setup starts during the wait, the first
    // holds 1 while setups_ is 2, and only the second goes on to place the content.
    const int setup = ++setups_;
    SyncData();
    currentElementNumber_ = startIndex + 1;
    engine::Transform* parent = content.Get() != nullptr ? content.Get() : transform();
    for (const engine::Ref<SnapScrollWidget>& widget : data_.snapWidgets) {
        if (SnapScrollWidget* card = widget.Get()) {
            card->transform()->SetParent(parent, false);
            card->transform()->SetLocalPosition(engine::Vector3::zero);
            card->transform()->SetLocalRotation(engine::Quaternion::identity);
            card->transform()->SetLocalScale(engine::Vector3::one);
        }
    }
    if (!data_.snapWidgets.empty()) {
        // Both numbers now agree, so this change alone does not make Update announce an index
        // during the wait.
        data_.closestElementNumber = currentElementNumber_;
        SnapScrollWidget* first = data_.snapWidgets.front().Get();
        data_.widget =
            first != nullptr ? dynamic_cast<engine::RectTransform*>(first->transform()) : nullptr;
    }
    if (data_.Pitch() <= 0.0F && !data_.snapWidgets.empty()) {
        engine::log::Error("[SnapScrollView] " + gameObject()->Name() +
                           ": the first card and the layout spacing give no step between cards");
    }
    co_await engine::NextFrame();  // the layout pass
    // The view may be destroyed during the wait, so the watch is tested before any member is read.
    if (alive.Expired() || setup != setups_) {
        co_return;
    }
    // Start index 2 with a pitch of 320 puts the content at -640.
    data_.SetContentX(-data_.Pitch() * static_cast<float>(currentElementNumber_ - 1));
    OnIndexChanged.Raise(currentElementNumber_ - 1);
    const int count = static_cast<int>(data_.snapWidgets.size());
    if (count > 0 && (currentElementNumber_ < 1 || currentElementNumber_ > count)) {
        // With 5 cards and a start index of 7, index 7 has just been announced and the number 8
        // becomes 5 here. MoveToElement sets the closest number to 5 as well, so Update finds no
        // difference.
        currentElementNumber_ = std::clamp(currentElementNumber_, 1, count);
        MoveToElement(currentElementNumber_);
    } else if (stateMachine_ != nullptr) {
        // A rest listens to the clicks of the cards it found: these came after it.
        stateMachine_->Setup(data_);
    }
}

// The clamp in MoveToElement stops steps at the ends: from card 1 the request for 0 becomes 1
// again.
void SnapScrollView::MovePrevious() {
    MoveToElement(data_.closestElementNumber - 1);
}

void SnapScrollView::MoveNext() {
    MoveToElement(data_.closestElementNumber + 1);
}

void SnapScrollView::MoveToElement(int elementNumber) {
    const int count = static_cast<int>(data_.snapWidgets.size());
    if (count == 0 || stateMachine_ == nullptr) {
        return;
    }
    SyncData();
    // The clamp comes before the lookup below, which subtracts 1 and would otherwise index outside
    // the list.
    data_.closestElementNumber = std::clamp(elementNumber, 1, count);
    SnapScrollWidget* widget =
        data_.snapWidgets[static_cast<std::size_t>(data_.closestElementNumber - 1)].Get();
    stateMachine_->Enter<MoveToSpecificElementState>(&data_, widget);
}

void SnapScrollView::OnEnable() {
    SyncData();
    // Scenes do not set up scroll rects: the carousel drags its content sideways only, and
    // without limits, since its content is one card wide (the snap keeps it on the cards).
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->content = content;
        scroll->horizontal = true;
        scroll->vertical = false;
        scroll->movementType = engine::MovementType::Unrestricted;
    }
    if (stateMachine_ == nullptr) {
        engine::log::Error("[SnapScrollView] " + gameObject()->Name() +
                           ": no states factory was injected; the carousel stays where it is");
        return;
    }
    stateMachine_->Setup(data_);
}

void SnapScrollView::OnDisable() {
    ++setups_;  // a set-up still waiting for its layout pass ends
}

void SnapScrollView::Update() {
    if (stateMachine_ != nullptr) {
        float deltaTime = engine::Time::UnscaledDeltaTime();
        stateMachine_->Process(deltaTime);
    }
    if (data_.closestElementNumber != currentElementNumber_) {
        // The copy is stored before the event is raised. A listener that moves the carousel again
        // changes the closest number, and the next frame announces that change.
        currentElementNumber_ = data_.closestElementNumber;
        OnIndexChanged.Raise(currentElementNumber_ - 1);
    }
    AfterFrame();
}

}  // namespace game
