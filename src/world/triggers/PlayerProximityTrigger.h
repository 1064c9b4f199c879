#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IPlayerProximityTrigger.h"
#include "world/triggers/CollisionTrigger.h"

namespace game {

// The player (layer 8) walking into and out of a volume, for the things that open when the
// player stands near them.
class PlayerProximityTrigger : public CollisionTrigger, public IPlayerProximityTrigger {
public:
    static constexpr int kPlayerLayer = 8;

    static void Describe(engine::Schema<PlayerProximityTrigger>& s) {
        s.Base<CollisionTrigger>();
        s.Implements<IPlayerProximityTrigger>();
    }

    engine::Event<>& OnEnterTrigger() override { return onEnterTrigger_; }
    engine::Event<>& OnExitTrigger() override { return onExitTrigger_; }
    bool PlayerInTrigger() const override { return playerInTrigger_; }
    // Inside and allowed to open: what the buildings and popups that open here ask.
    bool PlayerInActivatedTrigger() const { return playerInTrigger_ && allowedToOpen_; }
    void ToggleAllowedToOpen(bool allowed) { allowedToOpen_ = allowed; }
    bool AllowedToOpen() const { return allowedToOpen_; }
    // The volume's ground footprint becomes size by size; its height stays.
    void SetColliderSize(float size);

protected:
    std::vector<int> CollisionLayers() const override { return {kPlayerLayer}; }
    void OnEnter(engine::GameObject& triggeringObject) override;
    void OnExit(engine::GameObject& triggeringObject) override;
    void OnDisable() override;

private:
    engine::Event<> onEnterTrigger_;
    engine::Event<> onExitTrigger_;
    bool playerInTrigger_ = false;
    bool allowedToOpen_ = true;
};

}  // namespace game
