#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

// What the operating system tells the game about the application. The platform layer (or a
// test) reports changes here; subscribers are told only when a state actually changes.
class Application {
public:
    // true when focus is gained.
    static Event<bool>& OnFocusChanged();
    // true when the application is paused (sent to the background).
    static Event<bool>& OnPauseChanged();
    static Event<>& OnQuit();

    static bool IsFocused();
    static bool IsPaused();
    static bool IsQuitting();

    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    // Raises OnQuit once; the host loop stops when it sees IsQuitting().
    static void Quit();

    // Stored only; a headless run does not pace itself. -1 means the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Folder for files the game keeps between runs; "." until the host sets it.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Focused, not paused, not quitting, default settings, and no subscribers.
    static void ResetForTests();
};

}  // namespace engine
