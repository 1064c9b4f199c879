#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/config/ConfigTestSupport.h"

namespace config_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// A resource configuration that lost its key cannot be found by anything: the load says which.
TEST(ResourceConfigsLoad, AResourceConfigurationWithoutAKeyIsReportedAtLoad) {
    DataCopy data;
    data.Write("configs/resources/ResourceWood.json", R"({"resourceType": 212})");
    ServiceRig rig(data.Root());
    LogCapture capture;
    rig.service.Load();
    EXPECT_TRUE(rig.service.IsLoaded());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Resource config Resource Wood has no key"));
}

}  // namespace
}  // namespace config_test
