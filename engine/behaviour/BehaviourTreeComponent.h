#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/TreeHost.h"
#include "engine/behaviour/TreeInstance.h"
#include "engine/scene/Component.h"

namespace engine {
class TypeRegistry;
}

namespace engine::behaviour {

// Runs a behaviour tree on its object: one evaluation per frame (Update) and the fixed hooks
// once per fixed step, both in the frame loop's scaled time. The tree instance is made from
// the asset on first use (so injection can reach its tasks before the tree starts) and kept
// across disable and enable: enabling starts it again from its root with the same tasks and
// variables; a new asset brings fresh ones.
class BehaviourTreeComponent : public Component, private TreeHost {
public:
    AssetRef<BehaviourTree> behaviour;
    // Start the tree whenever the component becomes enabled.
    bool startWhenEnabled = true;
    bool restartWhenComplete = false;

    static void Describe(Schema<BehaviourTreeComponent>& s) {
        s.Field("behaviour", &BehaviourTreeComponent::behaviour);
        s.Field("startWhenEnabled", &BehaviourTreeComponent::startWhenEnabled);
        s.Field("restartWhenComplete", &BehaviourTreeComponent::restartWhenComplete);
    }

    const BehaviourTree* Behaviour() const { return behaviour.Get(); }
    // Stops the current tree (its running tasks end) and takes the new one, which starts at
    // once when the old one was running.
    void SetBehaviour(AssetRef<BehaviourTree> tree);

    void EnableBehaviour();
    void DisableBehaviour();
    bool IsRunning() const { return instance_ != nullptr && instance_->IsRunning(); }

    // The instance of the current asset, made on first use; null without an asset.
    TreeInstance* Tree();
    template <typename T>
    std::vector<T*> FindTasks() {
        TreeInstance* tree = Tree();
        return tree != nullptr ? tree->FindTasks<T>() : std::vector<T*>{};
    }
    VariableSet* Variables() {
        TreeInstance* tree = Tree();
        return tree != nullptr ? &tree->Variables() : nullptr;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    GameObject* HostObject() const override { return gameObject(); }
    RoutineHandle StartHostRoutine(Routine routine) override;
    void StopHostRoutine(const RoutineHandle& handle) override { StopRoutine(handle); }

    // Stops the instance; one still inside its own tick is freed after that tick.
    void Retire();
    void ReleaseRetired();

    std::unique_ptr<TreeInstance> instance_;
    std::unique_ptr<TreeInstance> retired_;
    bool startAfterRetired_ = false;
};

// Registers the tree asset ("BehaviourTree") and the component ("BehaviourTreeComponent")
// for catalogs and scene files.
void RegisterBehaviourTypes(TypeRegistry& types);

}  // namespace engine::behaviour
