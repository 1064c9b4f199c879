/*
 * Forwards the engine's focus and quit events to function-local static events, which outlive the
 * listener, so subscribers need no instance. Awake opens both subscriptions and OnDestroy closes
 * them; from then on this listener raises neither event.
 */
#include "foundation/frame/FocusListener.h"

#include "engine/time/Application.h"

namespace game {

engine::Event<bool>& FocusListener::OnApplicationFocused() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<>& FocusListener::OnApplicationQuitEvent() {
    static engine::Event<> event;
    return event;
}

void FocusListener::Awake() {
    focus_ = engine::ScopedSubscription(engine::Application::OnFocusChanged(), [](bool focused) {
        OnApplicationFocused().Raise(focused);
    });
    quit_ = engine::ScopedSubscription(engine::Application::OnQuit(),
                                       [] { OnApplicationQuitEvent().Raise(); });
}

void FocusListener::OnDestroy() {
    focus_.Reset();
    quit_.Reset();
}

}  // namespace game
