#pragma once

namespace game {

// The on-screen load-time overlay of the debug tools; boot makes it hidden.
class IDiagnosisOverlay {
public:
    virtual ~IDiagnosisOverlay() = default;
    // Shows the overlay and rebuilds its rows from the repository, one after another.
    virtual void Display() = 0;
};

}  // namespace game
