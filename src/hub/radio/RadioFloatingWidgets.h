/*
 * Declares the floating widgets that stand over hub places and open a dialog when pressed. Two of
 * them only pass their services to the common base and differ in the dialog they open. The third
 * also holds an NPC reference and its own service pointers, which decide whether it may appear.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "hub/FadingFloatingWidget.h"

namespace game {

class INpcService;
class ISceneService;
class ITimeService;
class IUIManager;
class NpcConfig;

// The floating buttons over the radio station and the courier: each opens its screen.
class RadioStationFloatingExpandingWidget final : public FadingFloatingWidget,
                                                  public engine::IInjectable {
public:
    static void Describe(engine::Schema<RadioStationFloatingExpandingWidget>& s) {
        // The schema names BaseFloatingExpandingWidget as the base, not the direct parent
        // FadingFloatingWidget.
        s.Base<BaseFloatingExpandingWidget>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, ISceneService& scene, IUIManager& uiManager);
    void OnActionClicked() override;
};

class CourierFloatingExpandingWidget final : public FadingFloatingWidget,
                                             public engine::IInjectable {
public:
    static void Describe(engine::Schema<CourierFloatingExpandingWidget>& s) {
        s.Base<BaseFloatingExpandingWidget>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, ISceneService& scene, IUIManager& uiManager);
    void OnActionClicked() override;
};

// Over the scavengers: only once their scavenger is rescued (read at each set-up) and only
// with a server connection; it opens the scavengers' screen.
class ScavengerFloatingInfoWidget final : public FadingFloatingWidget, public engine::IInjectable {
public:
    // Looked up by name at run time, so it must match the dialog's registered class name exactly;
    // a mismatch makes the press log an error and open nothing.
    static constexpr const char* DIALOG = "game::ScavengersDialog";

    // Left empty, it keeps the widget hidden and Setup logs an error.
    engine::AssetRef<NpcConfig> npcConfig;

    static void Describe(engine::Schema<ScavengerFloatingInfoWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INpcService& npcService, ISceneService& scene, ITimeService& timeService,
                   IUIManager& uiManager);
    void Setup(engine::Transform& followTarget, float expandDistance) override;
    void OnActionClicked() override;

protected:
    bool MayShowNow() const override;

private:
    // Both are null before Construct and again once a scene change starts; each use must test
    // them.
    INpcService* npcService_ = nullptr;
    ITimeService* timeService_ = nullptr;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
