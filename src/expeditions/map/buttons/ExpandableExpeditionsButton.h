#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/hud/ExpandableElementButton.h"
#include "ui/hud/IExpandableElement.h"

namespace game {

class ExpeditionMapButton;

// The travel panel's expeditions entry: wraps a map button and lets the collapsed panel show
// that button's notices.
class ExpandableExpeditionsButton final : public ExpandableElementButton,
                                          public IExpandableNotification {
public:
    static constexpr int kOrder = 1;

    engine::Ref<ExpeditionMapButton> expeditionMapButton;  // set in the scene

    static void Describe(engine::Schema<ExpandableExpeditionsButton>& s);

    bool IsNotificationActive() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedSubscription mapButtonClick_;
};

}  // namespace game
