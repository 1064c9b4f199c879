/*
 * Loads a skin preview from the pool asynchronously and places it under a parent. Show gives back
 * the preview on display and starts a numbered Load, which on finishing either places its preview
 * or returns it to the pool, depending on whether its number is still the slot's latest.
 */
#include "liveops/skinspass/ui/SkinsBattlepassPreviewSlot.h"

#include "assets/pools/IUiPool.h"
#include "config/records/SkinConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "player/skins/SkinPreview.h"

namespace game {

void SkinsBattlepassPreviewSlot::Show(IUiPool& pool, SkinTypeId skin, engine::Transform& parent,
                                      engine::LifetimeWatch owner) {
    // Must run before pool_ is replaced, so that the old preview goes back to the pool it came
    // from.
    Release();
    pool_ = &pool;
    // If a second Show raises load_ from 1 to 2 while load 1 is running, load 1 finds the mismatch
    // and does not place its preview.
    Load(this, pool, skin, engine::Ref<engine::Transform>(&parent), std::move(owner), ++load_)
        .Forget();
}

void SkinsBattlepassPreviewSlot::Release() {
    if (SkinPreview* shown = preview_.Get(); shown != nullptr && pool_ != nullptr) {
        pool_->PutComponent(shown);
    }
    preview_ = nullptr;
}

engine::Task<void> SkinsBattlepassPreviewSlot::Load(SkinsBattlepassPreviewSlot* slot, IUiPool& pool,
                                                    SkinTypeId skin,
                                                    engine::Ref<engine::Transform> parent,
                                                    engine::LifetimeWatch owner, int load) {
    SkinPreview* preview = co_await pool.TakeSkinPreview(skin);
    if (preview == nullptr) {
        // A failed load is reported only while the owner still exists.
        if (!owner.Expired()) {
            engine::log::Error("[SkinsBattlepass] No preview of skin " + EnumText(skin));
        }
        co_return;
    }
    // The owner is tested first because slot is a raw pointer: once the owner has expired, the
    // short circuit keeps slot from being read. The owner must therefore not outlive the slot.
    if (owner.Expired() || slot->load_ != load || parent.Get() == nullptr) {
        pool.PutComponent(preview);
        co_return;
    }
    preview->transform()->SetParent(parent.Get(), false);
    preview->transform()->SetLocalPosition({0.0F, 0.0F, 0.0F});
    preview->gameObject()->SetActive(true);
    slot->preview_ = preview;
}

}  // namespace game
