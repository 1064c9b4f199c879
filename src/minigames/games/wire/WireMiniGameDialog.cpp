/*
 * Fills the screen with one pooled widget per connector and plays the game's animations. Open
 * returns the last game's widgets, starts a new generation and launches an AddWire task per end;
 * each task waits for the pool, then parents the widget, binds it to its connector and adds it to
 * wires_. So wires_ fills over time and in arrival order, and a reader may find it partly filled.
 * Complete runs the ending as a routine that finishes in Close.
 */
#include "minigames/games/wire/WireMiniGameDialog.h"

#include <algorithm>

#include "assets/pools/IUiPool.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "minigames/games/MiniGameClips.h"
#include "minigames/games/wire/WireConnector.h"
#include "minigames/games/wire/WireMiniGameTutorial.h"
#include "minigames/games/wire/WireWidget.h"
#include "ui/core/Button.h"

namespace game {

void WireMiniGameDialog::Describe(engine::Schema<WireMiniGameDialog>& s) {
    // closeButton is inherited, so its member pointer has the base's type; the cast makes it one
    // of this class, like the rest.
    s.Field("closeButton", static_cast<engine::Ref<Button> WireMiniGameDialog::*>(
                               &WireMiniGameDialog::closeButton));
    s.Field("leftHolder", &WireMiniGameDialog::leftHolder);
    s.Field("rightHolder", &WireMiniGameDialog::rightHolder);
    s.Field("openAnimation", &WireMiniGameDialog::openAnimation);
    s.Field("conectedAnimation", &WireMiniGameDialog::conectedAnimation);
    s.Field("shakeAnimations", &WireMiniGameDialog::shakeAnimations);
    s.Field("completedWindow", &WireMiniGameDialog::completedWindow);
    s.Field("completedWindowAnimator", &WireMiniGameDialog::completedWindowAnimator);
    s.Field("completedWindowAnimation", &WireMiniGameDialog::completedWindowAnimation);
    s.Field("closeAnimation", &WireMiniGameDialog::closeAnimation);
}

void WireMiniGameDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WireMiniGameDialog::Construct);
}

void WireMiniGameDialog::Construct(IUiPool& uiPool) {
    uiPool_ = &uiPool;
}

void WireMiniGameDialog::OnInit() {
    animationPlayer_ = GetComponent<engine::AnimationPlayer>();
    tutorial_ = GetComponent<WireMiniGameTutorial>();
}

void WireMiniGameDialog::Open(const std::vector<WireConnector*>& connectors) {
    connectors_ = connectors;
    Cleanup();
    // Tasks still waiting from an earlier Open hold the old number. If the first Open gives 1 and
    // the next gives 2, a widget that arrives for 1 fails the comparison in AddWire and returns to
    // the pool.
    ++generation_;
    Dialog::Open();
    for (WireConnector* connector : connectors_) {
        AddWire(connector, generation_).Forget();
    }
    if (engine::GameObject* window = completedWindow.Get()) {
        window->SetActive(false);
    }
    PlayClip(animationPlayer_, openAnimation);
    if (tutorial_ != nullptr) {
        tutorial_->Show();
    }
}

void WireMiniGameDialog::Cleanup() {
    for (WireWidget* widget : wires_) {
        if (uiPool_ != nullptr) {
            uiPool_->Put(widget);
        }
    }
    // Without this a second Cleanup would put the same widgets into the pool twice.
    wires_.clear();
}

engine::Task<void> WireMiniGameDialog::AddWire(WireConnector* connector, int generation) {
    // The dialog may be destroyed while the pool works, so after the wait its members are reached
    // through live, not this.
    const engine::Ref<WireMiniGameDialog> self(this);
    if (uiPool_ == nullptr) {
        co_return;
    }
    WireWidget* widget = co_await uiPool_->TakeWireWidget(connector->Alignment());
    WireMiniGameDialog* live = self.Get();
    if (widget == nullptr || live == nullptr) {
        co_return;
    }
    // This check comes before the connector is touched again: a newer deal may already have
    // destroyed it.
    if (generation != live->generation_) {
        live->uiPool_->Put(widget);
        co_return;
    }
    engine::Transform* holder = connector->Alignment() == WireAlignment::Right
                                    ? live->rightHolder.Get()
                                    : live->leftHolder.Get();
    engine::Transform* placed = widget->transform();
    // A pooled widget can carry the transform of its last use, so it is reset relative to its
    // column; with no holder it hangs under the dialog itself.
    placed->SetParent(holder != nullptr ? holder : live->transform(), false);
    placed->SetLocalPosition(engine::Vector3::zero);
    placed->SetLocalRotation(engine::Quaternion::identity);
    placed->SetLocalScale(engine::Vector3::one);
    widget->SetOwnerDialog(live);
    widget->Setup(connector);
    live->wires_.push_back(widget);
    connector->SetWidget(widget);
}

WireWidget* WireMiniGameDialog::GetRandomWire(WireAlignment alignment) const {
    std::vector<WireWidget*> column;
    for (WireWidget* widget : wires_) {
        if (widget->Connector() != nullptr && widget->Connector()->Alignment() == alignment) {
            column.push_back(widget);
        }
    }
    return column.empty() ? nullptr
                          : column[engine::Random::Range(0, static_cast<int>(column.size()))];
}

WireWidget* WireMiniGameDialog::GetWireByType(WireAlignment alignment, WireType type) const {
    // Colours can repeat in a column; the widget that arrived first wins.
    for (WireWidget* widget : wires_) {
        const WireConnector* end = widget->Connector();
        if (end != nullptr && end->Alignment() == alignment && end->Type() == type) {
            return widget;
        }
    }
    return nullptr;
}

void WireMiniGameDialog::Shake() {
    if (!shakeAnimations.empty()) {
        PlayClip(
            animationPlayer_,
            shakeAnimations[engine::Random::Range(0, static_cast<int>(shakeAnimations.size()))]);
    }
}

void WireMiniGameDialog::ConnectedAnimation() {
    PlayClip(animationPlayer_, conectedAnimation);
}

void WireMiniGameDialog::OnStartDragging() {
    if (tutorial_ != nullptr) {
        tutorial_->Hide();
    }
}

void WireMiniGameDialog::Complete() {
    StartRoutine(Completion());
}

engine::Routine WireMiniGameDialog::Completion() {
    // Both helpers return the seconds to wait, so the close animation starts only after the
    // completed window has had its time, and Close comes after both.
    co_yield engine::WaitForSeconds(ShowCompletedWindow(
        completedWindow.Get(), completedWindowAnimator.Get(), completedWindowAnimation));
    co_yield engine::WaitForSeconds(PlayForLength(animationPlayer_, closeAnimation));
    Close();
}

}  // namespace game
