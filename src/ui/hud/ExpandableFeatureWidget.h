#pragma once

#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {

class IInputService;
class ITutorialEvents;

// The HUD's panel of feature buttons. It opens on its first frame and folds up as soon as the
// player moves or any dialog closes, so it never stays open once the player acts.
class ExpandableFeatureWidget : public ExpandableWidget {
public:
    static void Describe(engine::Schema<ExpandableFeatureWidget>& s) { s.Base<ExpandableWidget>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITutorialEvents& tutorialEvents, IInputService& input);

protected:
    void OnAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ITutorialEvents* tutorialEvents_ = nullptr;
    IInputService* input_ = nullptr;
    engine::ScopedSubscription tutorialCompleted_;
};

}  // namespace game
