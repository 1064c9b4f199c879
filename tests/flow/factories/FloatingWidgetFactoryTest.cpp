#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "flow/factories/FloatingWidgetFactory.h"
#include "tests/flow/factories/UiFactoryFixture.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace game::testing {
namespace {

// A widget class not built on the expanding base, and a type outside the table, give no
// widget and load nothing; only the first is an error here (the handler names itself for the
// second).
TEST_F(UiFactoryFixture, FloatingWidgetsNotOnTheExpandingBaseAreRefusedBeforeLoading) {
    FloatingWidgetFactory widgets(factory);
    engine::LogCapture capture;
    EXPECT_EQ(Finish(widgets.Create(FloatingWidgetType::Merchant)), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "MerchantFloatingExpandingWidget is not a floating expanding "
                                 "widget"));
    EXPECT_EQ(Finish(widgets.Create(static_cast<FloatingWidgetType>(7))), nullptr);
    EXPECT_TRUE(assets.copies.empty());
}

}  // namespace
}  // namespace game::testing
