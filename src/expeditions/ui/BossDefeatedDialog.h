#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "ui/core/Dialog.h"

namespace game {

// Shown instead of the completed card when a boss fight is won. The portrait stays as the
// scene sets it.
class BossDefeatedDialog final : public Dialog {
public:
    engine::Ref<engine::Image> bossIcon;

    static void Describe(engine::Schema<BossDefeatedDialog>& s) {
        s.Field("bossIcon", &BossDefeatedDialog::bossIcon);
    }
};

}  // namespace game
