#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

class Cinematic;
class ICinematicsService;

// Starts its cinematic, fading, on the primary click and hides the popup.
class ModularPopupStartCinematic : public ModularPopupHandler {
public:
    engine::Ref<Cinematic> cinematic;  // set in the scene

    static void Describe(engine::Schema<ModularPopupStartCinematic>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ICinematicsService& cinematicsService);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartCinematic();

    ICinematicsService* cinematicsService_ = nullptr;
    engine::Ref<Button> primaryButton_;
    engine::ScopedSubscription click_;
};

}  // namespace game
