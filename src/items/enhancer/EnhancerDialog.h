#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The trinkets and charms screen, not built yet beyond its two pages: objectives open it and
// may turn it to the charms page.
class EnhancerDialog final : public Dialog {
public:
    enum class Page { Enhancement, Charms };

    static void Describe(engine::Schema<EnhancerDialog>&) {}

    void OpenCharmsPage() { page_ = Page::Charms; }
    Page CurrentPage() const { return page_; }
    // Shows the stock again after a grant.
    void UpdateView() { ++viewUpdates_; }
    int ViewUpdates() const { return viewUpdates_; }

private:
    Page page_ = Page::Enhancement;
    int viewUpdates_ = 0;
};

}  // namespace game
