#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/ILift.h"
#include "ui/popups/ModularPopupHandler.h"
#include "ui/popups/ModularPopupTextHandlers.h"

namespace game {

// Rides the lift with the player on the primary click.
class ModularPopupMoveLift : public ModularPopupHandler {
public:
    engine::Ref<ILift> lift;

    static void Describe(engine::Schema<ModularPopupMoveLift>& s);
    void InjectFrom(engine::IInstantiator&) override {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Button> primaryButton_;
    engine::ScopedSubscription click_;
};

// Shows the ride the lift offers from the floor it is reaching ("GO_UP" or "GO_DOWN" with its
// sprite), and the popup again once a ride with the player ends.
class ModularPopupSetLiftVisuals : public LocalizedPopupHandler {
public:
    static constexpr const char* GO_UP = "GO_UP";
    static constexpr const char* GO_DOWN = "GO_DOWN";

    engine::Ref<ILift> lift;
    engine::AssetRef<engine::Sprite> goUpSprite;
    engine::AssetRef<engine::Sprite> goDownSprite;

    static void Describe(engine::Schema<ModularPopupSetLiftVisuals>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(bool goesUp);

    engine::ScopedSubscription movementStarted_;
    engine::ScopedSubscription movementCompleted_;
};

}  // namespace game
