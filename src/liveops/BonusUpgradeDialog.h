#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"

namespace game {

// The bonus upgrade screen's booster tooltip, not built yet: its purchase button repeats a
// booster purchase once the missing perk boosters are had.
class BoosterTooltip final : public engine::Component {
public:
    engine::Ref<Button> purchaseButton;
};

// The bonus upgrade screen, not built yet.
class BonusUpgradeDialog final : public Dialog {
public:
    engine::Ref<BoosterTooltip> boosterTooltip;
};

}  // namespace game
