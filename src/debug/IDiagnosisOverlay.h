#pragma once

namespace game {

// The on-screen load-time overlay of the debug tools; boot only receives it.
class IDiagnosisOverlay {
public:
    virtual ~IDiagnosisOverlay() = default;
};

}  // namespace game
