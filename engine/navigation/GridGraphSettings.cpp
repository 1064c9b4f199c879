/*
 * Names the settings' fields for the schema and says in words why a set of values cannot be used.
 * The two are independent: Describe checks no value, so GridGraph runs GridSettingsProblem before
 * it adopts any settings. The checks run in order and the first problem found is the one reported.
 */
#include "engine/navigation/GridGraphSettings.h"

#include <cmath>

#include "engine/schema/ValueTypeSchemas.h"

namespace engine {

void GridGraphSettings::Describe(Schema<GridGraphSettings>& s) {
    s.Field("center", &GridGraphSettings::center);
    s.Field("rotation", &GridGraphSettings::rotation);
    s.Field("nodeSize", &GridGraphSettings::nodeSize);
    s.Field("width", &GridGraphSettings::width);
    s.Field("depth", &GridGraphSettings::depth);
    s.Field("obstacleLayers", &GridGraphSettings::obstacleLayers);
    s.Field("agentHeight", &GridGraphSettings::agentHeight);
    s.Field("clearance", &GridGraphSettings::clearance);
}

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::string GridSettingsProblem(const GridGraphSettings& settings) {
    if (!Finite(settings.center) || !Finite(settings.rotation)) {
        return "a non-finite centre or rotation";
    }
    // NaN fails every ordered comparison, so the test against 0 alone would let it through; agent
    // height and clearance are checked the same way.
    if (!std::isfinite(settings.nodeSize) || settings.nodeSize <= 0.0f) {
        return "node size " + std::to_string(settings.nodeSize) + " (it must be above 0)";
    }
    if (settings.width <= 0 || settings.depth <= 0) {
        return "a size of " + std::to_string(settings.width) + " x " +
               std::to_string(settings.depth) + " nodes (both must be above 0)";
    }
    // Widened before multiplying, as 65536 x 65536 is 2^32 and does not fit a 32-bit int. Sizes of
    // zero or less are already out, so two negatives cannot pass as a positive product.
    if (static_cast<long long>(settings.width) * settings.depth > kMaxGridNodes) {
        return "a size of " + std::to_string(settings.width) + " x " +
               std::to_string(settings.depth) + " nodes (at most " + std::to_string(kMaxGridNodes) +
               " nodes)";
    }
    if (!std::isfinite(settings.agentHeight) || settings.agentHeight <= 0.0f) {
        return "agent height " + std::to_string(settings.agentHeight);
    }
    if (!std::isfinite(settings.clearance) || settings.clearance < 0.0f) {
        return "clearance " + std::to_string(settings.clearance);
    }
    return {};
}

}  // namespace engine
