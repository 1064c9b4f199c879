#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/AnimationArgs.h"
#include "shop/offers/dialogs/resources/OfferedResourcePack.h"
#include "ui/core/Button.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class ItemWidget;

// A cell of an offer whose resource packs the player picks: an offered cell stands for one
// pack and keeps it while the pack is picked; a selection cell (set in the template) holds a
// pick. Taps on the item widget reach HandleClick.
class ResourcePickCell : public Button {
public:
    static inline const engine::Color kPickedFlash{0.0F, 1.0F, 0.0F, 1.0F};
    static inline const engine::Color kRemovedFlash{1.0F, 0.0F, 0.0F, 1.0F};

    // Set in the template.
    engine::Ref<ItemWidget> itemWidget;
    engine::Ref<engine::GameObject> plusImage;
    engine::Ref<engine::Image> flashImage;
    engine::Ref<engine::GameObject> activeOutline;
    bool isSelectedCell = false;
    AnimationArgs popArgs;
    AnimationArgs flashArgs;

    static void Describe(engine::Schema<ResourcePickCell>& s);

    bool IsEmpty() const { return !pack_.has_value(); }
    const std::optional<OfferedResourcePack>& Pack() const { return pack_; }
    // The pack an offered cell stands for, kept while it is picked.
    const std::optional<OfferedResourcePack>& CachedPack() const { return cachedPack_; }

    void ClickPerformed() override { HandleClick(); }
    // A selection cell's pick goes back, an offered cell's pack goes to the dialog (emptying the
    // cell when it is taken); an empty selection cell asks for the hint.
    void HandleClick();

    // The item widget's scale punched by 0.1, its running tweens completed first.
    void Pop();
    void Flash(const engine::Color& color);

protected:
    // What the owning dialog does; false without one.
    virtual bool HasDialog() const = 0;
    virtual void AskForHint() = 0;
    virtual bool OfferToDialog(const OfferedResourcePack& pack) = 0;
    // The pick back to the dialog, then the cell empties.
    virtual void GiveBack() = 0;
    virtual void SetEmpty() = 0;

    // The pack shown and tappable, the plus hidden, popped; a selection cell flashes green and
    // shows its outline.
    void ShowPack(const OfferedResourcePack& pack);
    // No pack: the plus shown, the outline hidden.
    void DropPack();
    void ForgetCachedPack() { cachedPack_.reset(); }
    void ShowItemWidget(bool shown);

private:
    std::optional<OfferedResourcePack> pack_;
    std::optional<OfferedResourcePack> cachedPack_;
};

}  // namespace game
