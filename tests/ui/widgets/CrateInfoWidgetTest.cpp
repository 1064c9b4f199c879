/*
 * Shows a crate panel one list of drop chances after another and checks the rows it builds. The
 * fixture binds its own row pool into a child container, builds that container, then puts the
 * panel together by hand and injects it, so the rows the panel asks for come from the pool below.
 * Each test sets the pool's behaviour, calls Show, and reads the outcome from the panel's rows or
 * the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/NullUiPool.h"
#include "tests/ui/UiFixture.h"
#include "ui/widgets/CrateInfoWidget.h"

namespace game::testing {
namespace {

// Hands out rows made on the spot while `rows` is set; a put row is parked inactive.
class RowPool : public test_support::NullUiPool {
public:
    explicit RowPool(engine::UiTestScene& scene) : scene_(scene) {}
    // The address, kind and token are ignored and the result is already complete, so the tests can
    // check the rows straight after Show without running a frame.
    Taken TakeByAddress(std::string, const ComponentKind&, engine::CancellationToken) override {
        if (!rows) {
            return Taken::FromResult(nullptr);
        }
        engine::RectTransform& rect = scene_.AddRect("Row");
        auto* row = rect.gameObject()->AddComponent<CrateDropChanceWidget>();
        row->chanceText =
            scene_.AddRect("Chance", &rect).gameObject()->AddComponent<engine::Text>();
        return Taken::FromResult(row);
    }
    void PutComponent(engine::Component* item) override { item->gameObject()->SetActive(false); }
    bool rows = true;

private:
    engine::UiTestScene& scene_;
};

class CrateInfoWidgetTest : public UiFixture {
protected:
    CrateInfoWidgetTest() {
        child->Bind<IUiPool>().FromInstance(pool);
        child->Build();
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("CratePanel");
        panel = rect.gameObject()->AddComponent<CrateInfoWidget>();
        panel->content = &scene.AddRect("Content", &rect);
        child->Instantiator().InjectGameObject(*rect.gameObject());
    }
    std::vector<DropChance> Chances() {
        auto scrap = std::make_shared<ResourceConfig>();
        scrap->sprite = "Sprites/Scrap";
        return {DropChance(scrap, 5.0F), DropChance(scrap, 12.5F)};
    }

    // Declared before the child container, so it is destroyed after the container that refers to
    // it.
    RowPool pool{scene};
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    CrateInfoWidget* panel = nullptr;
};

TEST_F(CrateInfoWidgetTest, RowsShowTheChancesInPercentAndGoBackAtTheNextShowing) {
    engine::RectTransform& crate = scene.AddRect("Crate");
    panel->Show(crate, Chances());
    ASSERT_EQ(panel->Rows().size(), 2U);
    EXPECT_EQ(panel->Rows()[0]->chanceText->GetText(), "5%");
    EXPECT_EQ(panel->Rows()[1]->chanceText->GetText(), "12.5%");
    // The pool makes its rows without naming the content as parent, so this holds only if the
    // panel has moved them there.
    EXPECT_EQ(panel->Rows()[0]->transform()->Parent(), panel->content.Get());
    // Kept because the next Show replaces the list, while the parked row itself still exists to be
    // inspected.
    CrateDropChanceWidget* first = panel->Rows()[0];

    panel->Show(crate, {Chances()[0]});
    EXPECT_FALSE(first->gameObject()->ActiveSelf()) << "returned to the pool";
    EXPECT_EQ(panel->Rows().size(), 1U);
}

TEST_F(CrateInfoWidgetTest, AFailedTakeLeavesItsRowMissingAndLogged) {
    engine::LogCapture log;
    // Takes now complete with null instead of a row; they do not fail with an exception.
    pool.rows = false;
    engine::RectTransform& crate = scene.AddRect("Crate");
    panel->Show(crate, Chances());
    EXPECT_TRUE(panel->Rows().empty());
    EXPECT_TRUE(log.Contains("drop-chance row could not be taken"));
}

}  // namespace
}  // namespace game::testing
