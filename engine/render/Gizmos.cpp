/*
 * Holds debug lines in one process-wide queue, oldest first, shared by drawing, reading and
 * clearing.
 */
#include "engine/render/Gizmos.h"

namespace engine {
namespace {

std::deque<Gizmos::Line>& Recorded() {
    static std::deque<Gizmos::Line> lines;
    return lines;
}

}  // namespace

void Gizmos::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    auto& lines = Recorded();
    // At 4096 lines the oldest leaves before the new one enters, so the size never passes the
    // limit.
    if (lines.size() == kMaxLines) {
        lines.pop_front();
    }
    lines.push_back({from, to, color});
}

const std::deque<Gizmos::Line>& Gizmos::Lines() {
    return Recorded();
}

void Gizmos::Clear() {
    Recorded().clear();
}

}  // namespace engine
