#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/controls/SnapScrollView.h"
#include "ui/core/Button.h"
#include "ui/widgets/BossInfoWidget.h"

namespace game {

// The boss dialog's item-find button: a press shows the breakdown next to it, another hides
// it; any move of the difficulty carousel and disabling hide it too.
class BossTooltip final : public engine::Component {
public:
    engine::Ref<Button> button;
    engine::Ref<BossInfoWidget> infoWidget;
    engine::Ref<SnapScrollView> snapScrollView;

    static void Describe(engine::Schema<BossTooltip>& s);

    // The owner knows the boss and the selection; without a source nothing is shown.
    void SetSummandsSource(std::function<BossItemFindSummands()> source);
    void Toggle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();

    std::function<BossItemFindSummands()> source_;
    engine::ScopedSubscription pressed_;
    engine::ScopedSubscription indexChanged_;
};

}  // namespace game
