/*
 * Compares the nests map with its state on earlier frames and prints what has changed. AfterFrame
 * finds the dialog through the project's UI manager and reports an opening; while the dialog stays
 * active, Follow checks the current area card for goo that has gone and for the level the enter
 * panel stands on. What is remembered of the levels and the panel is dropped at each opening, so
 * one visit is not measured against the last.
 */
#include "app/ashcamp/NestsMapTrace.h"

#include <cstdio>
#include <string>
#include <typeinfo>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "nests/ui/ZombieNestsAreaLayoutWidget.h"
#include "nests/ui/ZombieNestsAreaWidget.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsLevelWidget.h"
#include "nests/ui/ZombieNestsMapDialog.h"

namespace ashcamp {
namespace {

const char* KindName(game::ZombieNestsMapSequence::Kind kind) {
    switch (kind) {
        case game::ZombieNestsMapSequence::Kind::AreaCompleted:
            return "AreaCompleted";
        case game::ZombieNestsMapSequence::Kind::LevelCompleted:
            return "LevelCompleted";
        case game::ZombieNestsMapSequence::Kind::Regular:
            return "Regular";
    }
    return "?";
}

std::string CardAndLevel(const game::ZombieNestsLevelWidget& level) {
    const engine::Transform* card = level.transform()->Parent();
    return (card != nullptr ? card->gameObject()->Name() + "/" : std::string()) +
           level.gameObject()->Name();
}

}  // namespace

void NestsMapTrace::AfterFrame(engine::DiContainer* project) {
    if (project == nullptr) {
        return;
    }
    // The provider is resolved once per container; the UI manager is read from it again each
    // frame, since it may be null or replaced.
    if (project != project_) {
        project_ = project;
        uiProvider_ = &project->Resolve<game::UIManagerProvider>();
    }
    game::IUIManager* ui = uiProvider_->UIManager;
    auto* map = ui == nullptr ? nullptr : ui->GetBuiltDialog<game::ZombieNestsMapDialog>();
    // Clearing open_ here makes the next opening print its line again.
    if (map == nullptr || !map->IsActive()) {
        open_ = false;
        return;
    }
    if (!open_) {
        open_ = true;
        enterShownOn_ = nullptr;
        goo_.clear();
        std::printf("nests map: %s in area %d\n", KindName(map->Sequence().kind),
                    map->Sequence().area);
        std::fflush(stdout);
    }
    Follow(*map);
}

void NestsMapTrace::Follow(game::ZombieNestsMapDialog& map) {
    const game::ZombieNestsAreaLayoutWidget* layout = map.AreaLayoutWidget();
    const game::ZombieNestsAreaWidget* card =
        layout != nullptr ? layout->CurrentAreaWidget() : nullptr;
    if (card == nullptr) {
        return;
    }
    const game::ZombieNestsLevelWidget* under = nullptr;
    const game::ZombieNestsEnterLevelWidget* enter = map.EnterLevelWidget();
    for (const engine::Ref<game::ZombieNestsLevelWidget>& slot : card->LevelWidgets()) {
        const game::ZombieNestsLevelWidget* level = slot.Get();
        if (level == nullptr) {
            continue;
        }
        // Only a fall from above zero to zero or less counts: 0.4 then 0.0 prints once, while a
        // level first seen at 0.0 prints nothing.
        const float dissolve = level->GooDissolve();
        const auto seen = goo_.find(level);
        if (seen != goo_.end() && seen->second > 0.0F && dissolve <= 0.0F) {
            std::printf("nests map: %s goo dissolved\n", CardAndLevel(*level).c_str());
            std::fflush(stdout);
        }
        goo_[level] = dissolve;
        const engine::Transform* point = level->EntryWidgetWayPoint();
        // The panel belongs to the level whose way point lies less than one unit from it; if
        // several do, the last in the card's order wins.
        if (enter != nullptr && point != nullptr &&
            (point->Position() - enter->transform()->Position()).Magnitude() < 1.0F) {
            under = level;
        }
    }
    // A level is set only when the panel exists, so testing for null first also guards the use of
    // enter.
    if (under == enterShownOn_ || under == nullptr || !enter->gameObject()->ActiveInHierarchy()) {
        return;
    }
    enterShownOn_ = under;
    const engine::Text* text = enter->levelNumberText.Get();
    std::printf("nests map: enter on %s, %s\n", CardAndLevel(*under).c_str(),
                text != nullptr ? text->GetText().c_str() : "(no text)");
    std::fflush(stdout);
}

}  // namespace ashcamp
