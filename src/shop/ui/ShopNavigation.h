#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/ui/ShopPageType.h"
#include "ui/core/Widget.h"

namespace game {

class ShopTab;

// The shop's tabs: a tab's click opens its page through the registered callback, and the
// tabs show which page is selected and which pages hold something new.
class ShopNavigation : public Widget {
public:
    std::vector<engine::Ref<ShopTab>> tabs;  // set in the layout

    static void Describe(engine::Schema<ShopNavigation>& s);

    // The callback opens a page; every tab's click comes here.
    void RegisterPages(std::function<void(ShopPageType)> onPageOpen);
    // Selects the page's tab, opens the page, refreshes the dots.
    void OpenPage(ShopPageType type);
    void SetState(ShopPageType type);
    void UpdateView();
    void OnDialogOpened() { OpenPage(ShopPageType::Store); }

private:
    std::function<void(ShopPageType)> onPageOpenAction_;
};

}  // namespace game
