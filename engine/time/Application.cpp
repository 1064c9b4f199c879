/*
 * Keeps the application's focus, pause and quit flags, its settings and its events in one
 * process-wide record. The platform side calls the setters, which store a change and then raise
 * the matching event, while game code polls the getters or subscribes. The frame rate, sync count
 * and path are plain storage and raise nothing.
 */
#include "engine/time/Application.h"

#include <utility>

namespace engine {
namespace {

struct AppState {
    Event<bool> onFocusChanged;
    Event<bool> onPauseChanged;
    Event<> onQuit;
    bool focused = true;
    bool paused = false;
    bool quitting = false;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    std::string persistentDataPath = ".";
};

// Built on first use, so code running during static initialisation can already subscribe.
AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

Event<bool>& Application::OnFocusChanged() {
    return State().onFocusChanged;
}
Event<bool>& Application::OnPauseChanged() {
    return State().onPauseChanged;
}
Event<>& Application::OnQuit() {
    return State().onQuit;
}

bool Application::IsFocused() {
    return State().focused;
}
bool Application::IsPaused() {
    return State().paused;
}
bool Application::IsQuitting() {
    return State().quitting;
}

void Application::SetFocused(bool focused) {
    if (State().focused == focused) {
        return;
    }
    // The flag is stored before the event is raised, so a handler that calls IsFocused() sees the
    // new value, and one that sets the same value again returns early.
    State().focused = focused;
    State().onFocusChanged.Raise(focused);
}

void Application::SetPaused(bool paused) {
    if (State().paused == paused) {
        return;
    }
    State().paused = paused;
    State().onPauseChanged.Raise(paused);
}

void Application::Quit() {
    if (State().quitting) {
        return;
    }
    // Setting the flag first makes a Quit() call from inside an OnQuit handler a no-op instead of
    // a recursion.
    State().quitting = true;
    State().onQuit.Raise();
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
int Application::VSyncCount() {
    return State().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    State().vSyncCount = count;
}

const std::string& Application::PersistentDataPath() {
    return State().persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().persistentDataPath = std::move(path);
}

void Application::ResetForTests() {
    // Assigns over the same static object, so references to the events stay valid; no event is
    // raised for the flags that change back.
    State() = AppState{};
}

}  // namespace engine
