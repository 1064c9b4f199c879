/*
 * Declares a list controller that owns a copy of one page and answers the list from it. Construct
 * supplies the pass service, Setup supplies the page and reloads, and only then do ScrollToLevel
 * and SnapToLevel have a real level to aim at.
 */
#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "liveops/skinspass/SkinsBattlepassRecords.h"
#include "ui/controls/ScrollViewControllerBase.h"

namespace game {

class ISkinsBattlepass;
class ScrollRectExtension;
class SkinsBattlepassLevelWidget;
class SkinsBattlepassOfferButton;
class SkinsBattlepassProgressLineWidget;

// The controller of a page's recycling list of levels; every cell takes the template's size.
class SkinsBattlepassPageWidget final : public ScrollViewControllerBase,
                                        public engine::IInjectable {
public:
    static constexpr const char* kCellPath = "Prefabs/UI/SkinsBattlepassLevelWidget";
    // Applied to the final resting position of both scroll methods, not to the jump that starts
    // ScrollToLevel.
    static constexpr float kLevelOffset = -100.0F;
    // Being larger than the one row kept above the target, it leaves the animation a distance to
    // cover: five rows when neither end is clamped at 0.
    static constexpr int kJumpRowsAbove = 6;

    engine::Ref<ScrollRectExtension> scrollRect;
    engine::Ref<SkinsBattlepassLevelWidget> skinsWidgetTemplate;
    engine::Ref<SkinsBattlepassProgressLineWidget> progressLineWidget;
    engine::Ref<SkinsBattlepassOfferButton> premiumOfferButton;
    // Duration of ScrollToLevel's animated move; SnapToLevel ignores it.
    float scrollTime = 0.4F;

    static void Describe(engine::Schema<SkinsBattlepassPageWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISkinsBattlepass& skinsBattlepass);

    // The task finishes once the list has reloaded, so await it before scrolling.
    engine::Task<void> Setup(SkinsBattlepassPageInfo pageInfo);
    // Opens a few rows above the page's first level with work, then scrolls to the row before it.
    void ScrollToLevel();
    void SnapToLevel();
    const SkinsBattlepassPageInfo& PageInfo() const { return pageInfo_; }

    int GetDataCount() override;
    engine::Vector2 GetCellViewSize(int dataIndex) override;
    std::string GetCellPath(int dataIndex) override;
    void SetData(ScrollCellView& cellView) override;

private:
    int TargetLevel();

    ISkinsBattlepass* pass_ = nullptr;
    SkinsBattlepassPageInfo pageInfo_;
    // While false, the list counts no rows and the target level is 0.
    bool hasPage_ = false;
};

}  // namespace game
