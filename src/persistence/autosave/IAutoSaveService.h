#pragma once

namespace game {

// Keeps the stored documents and the cloud copy up to date on a real-time timer.
class IAutoSaveService {
public:
    virtual ~IAutoSaveService() = default;
    virtual void StartAutoSaving() = 0;
    // Stopping a timer that has already ended does nothing.
    virtual void StopAutoSaving() = 0;
    virtual void RestartAutoSaving() = 0;
};

}  // namespace game
