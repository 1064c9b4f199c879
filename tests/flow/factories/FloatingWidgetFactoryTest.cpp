#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "flow/factories/FloatingWidgetFactory.h"
#include "tests/flow/factories/UiFactoryFixture.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace game::testing {
namespace {

// A type outside the table gives no widget and loads nothing (the handler names itself in the
// error); every class of the table is on the expanding base, checked as it compiles.
TEST_F(UiFactoryFixture, FloatingWidgetsOutsideTheTableAreRefusedBeforeLoading) {
    FloatingWidgetFactory widgets(factory);
    EXPECT_EQ(Finish(widgets.Create(static_cast<FloatingWidgetType>(7))), nullptr);
    EXPECT_TRUE(assets.copies.empty());
}

}  // namespace
}  // namespace game::testing
