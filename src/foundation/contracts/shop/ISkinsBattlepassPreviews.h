#pragma once

#include "engine/tasks/Task.h"

namespace game {

enum class SkinTypeId : int;

// Which of the skins pass's two preview dialogs shows a skin.
enum class SkinPreviewKind { Free, Premium };

// The skins pass's preview dialogs, which are offers, as its skin buttons open them.
class ISkinsBattlepassPreviews {
public:
    virtual ~ISkinsBattlepassPreviews() = default;
    // Opens the preview of the skin on the current scene's UI; false (logged) when it cannot.
    virtual engine::Task<bool> OpenPreview(SkinPreviewKind kind, SkinTypeId skin) = 0;
    // Makes both dialogs without opening them, so a first preview opens without a pause;
    // a failure is logged.
    virtual engine::Task<void> GetDialogsReady() = 0;
};

}  // namespace game
