#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "liveops/skinspass/SkinsBattlepassRecords.h"
#include "ui/core/Widget.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class IInventory;
class ISkinsBattlepass;
class SkinsBattlepassLevelWidget;

// The bar down the level list to the player's mutagen: it ends inside the cell of the next level
// to unlock, as far down it as that level's own requirement is gathered. It follows the one cell
// it remembers on every scroll instead of walking the list.
class SkinsBattlepassProgressLineWidget final : public Widget {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;

    static void Describe(engine::Schema<SkinsBattlepassProgressLineWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(ISkinsBattlepass& skinsBattlepass, IInventory& inventory);

    // A cell of the page was set up with the level of global index `lastIndex`.
    void Setup(const SkinsBattlepassPageInfo& pageInfo, SkinsBattlepassLevelWidget& cell,
               int lastIndex);
    void Align();
    float Height() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float BorderHeight(int lastUnlocked) const;
    float ContentHeight() const;
    bool IsLastLevelOfPage(int levelIndex) const;
    void SetHeight(float height);

    ISkinsBattlepass* pass_ = nullptr;
    IInventory* inventory_ = nullptr;
    SkinsBattlepassPageInfo pageInfo_;
    engine::Ref<SkinsBattlepassLevelWidget> levelWidget_;
    int lastIndex_ = -1;
    int requiredAmount_ = 0;
    int requiredAccumulativeAmount_ = 0;
    engine::ScopedSubscription scrolled_;
};

}  // namespace game
