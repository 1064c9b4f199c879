#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/utils/AnimationArgs.h"
#include "foundation/utils/TweenGroup.h"
#include "ui/core/Widget.h"

namespace game {

class DefaultSkinWidget;
class IConfigsService;
class IUiPool;
class SkinsWidget;

// Every skin of the skins battle pass, page by page (free, then premium) after the default
// look; the skin cells grow in one after another.
class SkinsGridWidget final : public Widget {
public:
    static constexpr float kAppearStagger = 0.06F;

    AnimationArgs appearCurve;

    static void Describe(engine::Schema<SkinsGridWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IUiPool& uiPool, IConfigsService& configsService);

    // Refills the grid from its pooled cells; each cell is taken once the one before is set up.
    // A later Setup supersedes one still filling: that one hands back what it took and stops.
    engine::Task<void> Setup();

    DefaultSkinWidget* DefaultCell() const { return defaultSkinWidget_.Get(); }
    const std::vector<engine::Ref<SkinsWidget>>& SkinCells() const { return skinsWidgets_; }

private:
    void Clear();
    // False when the grid is gone or a later Setup took over; a superseded take goes back.
    bool StillFilling(const engine::Ref<SkinsGridWidget>& self, int run, engine::Component* taken);
    void PlayAppear();

    IUiPool* uiPool_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    engine::Ref<DefaultSkinWidget> defaultSkinWidget_;
    std::vector<engine::Ref<SkinsWidget>> skinsWidgets_;
    TweenGroup appearTweens_;
    int setupRun_ = 0;
};

}  // namespace game
