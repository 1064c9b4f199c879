/*
 * Fills the skins grid with cells borrowed from the UI pool and returns them at the next fill.
 * Setup is a coroutine that waits for one cell at a time, so a second Setup or the grid's
 * destruction can happen at each wait; StillFilling is checked after every take, before the grid
 * is touched. Cells are recorded as they are placed, which lets Clear return those of an
 * unfinished fill too. PlayAppear runs only for a fill that got to its end.
 */
#include "player/skins/SkinsGridWidget.h"

#include <cstddef>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "config/records/SkinConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "player/skins/DefaultSkinWidget.h"
#include "player/skins/SkinsWidget.h"

namespace game {
namespace {

// A reused cell may still have the scale of an appear tween cut short by Clear, hence the reset.
void PlaceUnder(engine::Component& cell, engine::Transform& grid) {
    engine::Transform* transform = cell.transform();
    transform->SetParent(&grid, false);
    transform->ResetLocal();
}

}  // namespace

void SkinsGridWidget::Describe(engine::Schema<SkinsGridWidget>& s) {
    s.Field("appearCurve", &SkinsGridWidget::appearCurve);
}

void SkinsGridWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsGridWidget::Construct);
}

void SkinsGridWidget::Construct(IUiPool& uiPool, IConfigsService& configsService) {
    uiPool_ = &uiPool;
    configsService_ = &configsService;
}

void SkinsGridWidget::Clear() {
    // Killed first, so that no tween goes on scaling a cell that is back in the pool.
    appearTweens_.Kill();
    if (DefaultSkinWidget* cell = defaultSkinWidget_.Get()) {
        uiPool_->PutComponent(cell);
    }
    defaultSkinWidget_ = {};
    for (const engine::Ref<SkinsWidget>& cell : skinsWidgets_) {
        if (cell.Get() != nullptr) {
            uiPool_->PutComponent(cell.Get());
        }
    }
    skinsWidgets_.clear();
}

engine::Task<void> SkinsGridWidget::Setup() {
    if (uiPool_ == nullptr || configsService_ == nullptr) {
        engine::log::Error("[SkinsGridWidget] Setup before injection");
        co_return;
    }
    const engine::Ref<SkinsGridWidget> self(this);
    // Raised before the first wait, so an older fill sees the change as soon as it resumes.
    const int run = ++setupRun_;
    Clear();
    DefaultSkinWidget* defaultCell = co_await uiPool_->TakeDefaultSkinsWidget();
    if (!StillFilling(self, run, defaultCell)) {
        co_return;
    }
    if (defaultCell != nullptr) {
        PlaceUnder(*defaultCell, *transform());
        defaultSkinWidget_ = defaultCell;
        defaultCell->Setup();
    }
    // Copied: the remote configuration may be replaced while a take waits.
    const auto pages = configsService_->RemoteGameConfig().skinsBattlepassBalance.pages;
    for (const auto& page : pages) {
        // Two pages with both skins configured make four cells; a skin named twice gets two cells,
        // since nothing filters repeats.
        for (const SkinTypeId skin : {page.freeSkinTypeId, page.premiumSkinTypeId}) {
            // A skin without configuration is logged by the lookup and left out.
            ConfigPtr<SkinConfig> config = configsService_->GetSkinConfig(skin);
            if (config == nullptr) {
                continue;
            }
            SkinsWidget* cell = co_await uiPool_->TakeSkinsWidget();
            if (!StillFilling(self, run, cell)) {
                co_return;
            }
            if (cell == nullptr) {
                engine::log::Error("[SkinsGridWidget] No cell for skin " + EnumText(skin));
                continue;
            }
            PlaceUnder(*cell, *transform());
            cell->Setup(config);
            skinsWidgets_.emplace_back(cell);
        }
    }
    PlayAppear();
}

bool SkinsGridWidget::StillFilling(const engine::Ref<SkinsGridWidget>& self, int run,
                                   engine::Component* taken) {
    // Checked first because the run number and the pool pointer are members of the grid; once it
    // is gone, the taken cell is not handed back.
    if (self.Get() == nullptr) {
        return false;
    }
    if (run != setupRun_) {
        if (taken != nullptr) {
            uiPool_->PutComponent(taken);
        }
        return false;
    }
    return true;
}

void SkinsGridWidget::PlayAppear() {
    for (std::size_t i = 0; i < skinsWidgets_.size(); ++i) {
        SkinsWidget* cell = skinsWidgets_[i].Get();
        if (cell == nullptr) {
            continue;
        }
        engine::Transform& cellTransform = *cell->transform();
        // Scaled to zero at once, so a cell stays invisible through its delay. The delay follows
        // the index: cell 0 starts at 0 s, cell 3 at 3 * 0.06 = 0.18 s.
        cellTransform.SetLocalScale({0.0F, 0.0F, 0.0F});
        appearTweens_.Add(engine::DoScale(cellTransform, 1.0F, appearCurve.time)
                              .SetEase(appearCurve.curve)
                              .SetDelay(static_cast<float>(i) * kAppearStagger)
                              .SetUpdate(true)
                              .SetLink(cell->Watch()));
    }
}

}  // namespace game
