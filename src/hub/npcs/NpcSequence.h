#pragma once

#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/frame/IUpdatable.h"

namespace game {

class IObjectiveSystem;
class Npc;
class NpcSequenceElement;

// A rescued NPC's script in a hub: its elements in order, driven every frame, one after
// another. An alive enemy closer than `dangerRange` to an element scares its NPC; 0 or less
// turns the check off.
class NpcSequence : public engine::Component, public IUpdatable, public engine::IInjectable {
public:
    std::vector<engine::Ref<NpcSequenceElement>> sequenceElements;  // set in the scene
    engine::ClipTransition scaredClipTransition;
    float dangerRange = 0.0F;

    static void Describe(engine::Schema<NpcSequence>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectiveSystem);

    const engine::ClipTransition& ScaredClipTransition() const { return scaredClipTransition; }
    float DangerRange() const { return dangerRange; }

    virtual void Init() { SetupSequenceElements(); }
    void Tick() override;
    virtual Npc* GetNpc() const = 0;

    void SetupSequenceElements();
    bool IsPreviousSequenceElementFinished(const NpcSequenceElement& element) const;
    bool IsFirstElement(const NpcSequenceElement& element) const;
    bool IsLastElement(const NpcSequenceElement& element) const;

protected:
    void Awake() override;
    IObjectiveSystem* ObjectiveSystem() const { return objectiveSystem_; }

private:
    int IndexOf(const NpcSequenceElement& element) const;

    IObjectiveSystem* objectiveSystem_ = nullptr;
};

}  // namespace game
