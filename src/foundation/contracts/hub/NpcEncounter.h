#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// A captive NPC's encounter as a resource guarding it sees it: told when the NPC is saved or
// the encounter starts already completed. The hub's encounters derive from it.
class NpcEncounter : public engine::Component {
public:
    // With the saved NPC's GUID.
    engine::Event<const std::string&>& OnSave() { return onSave_; }
    engine::Event<>& OnForceComplete() { return onForceComplete_; }

    // No fields of its own; described so scene files can name an encounter by this base.
    static void Describe(engine::Schema<NpcEncounter>&) {}

protected:
    void RaiseSave(const std::string& npcGuid) { onSave_.Raise(npcGuid); }
    void RaiseForceComplete() { onForceComplete_.Raise(); }

private:
    engine::Event<const std::string&> onSave_;
    engine::Event<> onForceComplete_;
};

}  // namespace game
