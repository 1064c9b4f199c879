#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/ISkinsBattlepassPreviews.h"

namespace game {

class UIManagerProvider;

// Opens the skins pass's preview dialogs on the current scene's UI.
class SkinsBattlepassPreviews final : public ISkinsBattlepassPreviews {
public:
    using Deps = engine::Deps<UIManagerProvider>;
    using Contracts = engine::Contracts<ISkinsBattlepassPreviews>;

    explicit SkinsBattlepassPreviews(UIManagerProvider& uiManagerProvider);

    engine::Task<bool> OpenPreview(SkinPreviewKind kind, SkinTypeId skin) override;
    engine::Task<void> GetDialogsReady() override;

private:
    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
