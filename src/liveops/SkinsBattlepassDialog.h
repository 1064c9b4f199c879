#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The skins battle-pass screen, its pages not built yet: it opens on the page it is asked for,
// and the music follows it opening and closing.
class SkinsBattlepassDialog final : public Dialog {
public:
    void OpenOnPage(int page) {
        page_ = page;
        Open();
    }
    int Page() const { return page_; }

private:
    int page_ = 0;
};

}  // namespace game
