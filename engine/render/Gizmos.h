#pragma once

#include <cstddef>
#include <deque>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Debug lines for design tools. Headless nothing is drawn: the lines are recorded so tools and
// tests can read them back. Only the newest kMaxLines are kept, so a tool drawing every frame
// cannot grow the record without end.
class Gizmos {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    static constexpr std::size_t kMaxLines = 4096;

    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color = Color::white);
    static const std::deque<Line>& Lines();
    static void Clear();
};

}  // namespace engine
