#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/audiofx/Events.h"
#include "ui/core/Widget.h"

namespace game {

// The animated badges of the loot bonus. Their clips run on real time, so they play while the
// result has stopped the game; headless, each appearance is counted.
class LootBadgeWidget : public Widget {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Show();
    void Hide();
    bool Shown() const;
    int Appearances() const { return appearances_; }

protected:
    // Shows the badge, plays its sound when the events name one and restarts its appear clip.
    void Appear(SoundEventKey Events::*sound);

private:
    int appearances_ = 0;
};

// The "bonus" sticker after the bonus text or the VIP badge.
class BonusStickerWidget final : public LootBadgeWidget {
public:
    bool audible = true;

    static void Describe(engine::Schema<BonusStickerWidget>& s);
    void PlayAppearAnimation() {
        Appear(audible ? &Events::expeditionResultBonusStickerAppear : nullptr);
    }
};

class VipBadgeWidget final : public LootBadgeWidget {
public:
    static void Describe(engine::Schema<VipBadgeWidget>& s);
    void PlayAppearAnimation() { Appear(&Events::expeditionResultVipBadgeAppear); }
};

}  // namespace game
