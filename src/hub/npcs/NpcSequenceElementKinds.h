#pragma once

#include "hub/npcs/NpcSequenceElement.h"

namespace game {

class NpcEnhancerSequenceElement final : public NpcSequenceElement {
public:
    static void Describe(engine::Schema<NpcEnhancerSequenceElement>& s) {
        s.Base<NpcSequenceElement>();
    }
};

// The guards and the pilot stand where they arrive: no report of the arrival, the agent's
// rotation left as it is.
class NpcGuardsSequenceElement final : public NpcSequenceElement {
public:
    static void Describe(engine::Schema<NpcGuardsSequenceElement>& s) {
        s.Base<NpcSequenceElement>();
    }

protected:
    void SetIdleState() override { SetStandingIdleState(false); }
};

class NpcPilotSequenceElement final : public NpcSequenceElement {
public:
    static void Describe(engine::Schema<NpcPilotSequenceElement>& s) {
        s.Base<NpcSequenceElement>();
    }

protected:
    void SetIdleState() override { SetStandingIdleState(false); }
};

// The hermit stops turning with his path and reports his arrival once he faces the point.
class NpcHermitSequenceElement : public NpcSequenceElement {
public:
    static void Describe(engine::Schema<NpcHermitSequenceElement>& s) {
        s.Base<NpcSequenceElement>();
    }

protected:
    void SetIdleState() override;
};

}  // namespace game
