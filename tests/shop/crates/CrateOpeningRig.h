#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "foundation/contracts/platform/CrateOpenData.h"
#include "persistence/records/ShopRequests.h"
#include "shop/crates/IShopCrateFactory.h"
#include "support/QuietAnalytics.h"
#include "tests/shop/buttons/ShopButtonRig.h"

namespace game {
class CrateOpeningDialog;
class CrateOpenButton;
class IItem;
}  // namespace game

namespace game::crate_opening_test {

// Crate models whose opening clip lasts `openSeconds`; none at all while `makesViews` is off,
// a failed load while `loadFails`.
class ClipCrateFactory final : public IShopCrateFactory {
public:
    explicit ClipCrateFactory(engine::World& world) : world_(world) {}
    engine::Task<CrateView*> CreateCrate(CrateType type) override;

    float openSeconds = 0.5F;
    bool makesViews = true;
    // The model's load fails instead.
    bool loadFails = false;
    std::vector<CrateType> made;

private:
    engine::World& world_;
};

class RecordingAnalytics final : public test_support::QuietAnalytics {
public:
    void SendCrateOpen(const CrateOpenData& data) override { opened.push_back(data); }
    std::vector<CrateOpenData> opened;
};

// The crate-opening dialog as a scene lays it out, over the real shop manager: a grid of
// pooled previews, three open and three grade effects, reveal delays 0.1 / 0.2 / 0.3 s, and
// the open-again button in the end buttons.
class CrateOpeningTest : public shop_button_test::ShopButtonTest {
protected:
    CrateOpeningTest();
    ~CrateOpeningTest() override;

    static std::shared_ptr<IItem> Piece(const std::string& id, ItemQuality quality);
    static std::vector<std::shared_ptr<IItem>> Pieces(int count,
                                                      ItemQuality quality = ItemQuality::Common);
    static CratePurchaseData Reward();
    static CratePurchaseData Bought(PaymentTypeId payment, int cost, int count);
    // Frames until the condition holds, for at most `seconds`; whether it came.
    template <typename Condition>
    bool RunUntil(Condition condition, float seconds = 10.0F) {
        for (float left = seconds; left > 0.0F && !condition(); left -= 1.0F / 60.0F) {
            scene.Step();
        }
        return condition();
    }
    CrateOpenButton& MakeOpenButton(engine::RectTransform* parent, bool showConfirmation);

    bool Open() const;
    int GridShown() const;
    float ContinueAlpha() const;
    std::string ContinueText() const;
    bool EndButtonsShown() const;
    bool SkipAllShown() const;
    void Tap();

    ClipCrateFactory factory{scene.GetWorld()};
    RecordingAnalytics analytics;
    std::unique_ptr<engine::DiContainer> crateScope = scope->CreateSubContainer();
    CrateOpeningDialog* dialog = nullptr;
};

}  // namespace game::crate_opening_test
