/*
 * Lets navigation tests draw their ground as text and answer walkability from plain boxes. The
 * drawing sets the grid's size, and its blocked cells become the obstacles the probe tests volumes
 * against. After a search, the found nodes can be drawn back onto the map and compared with the
 * expected rows.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/WalkabilityProbe.h"

namespace engine::navigation_test {

// Obstacles as boxes: a volume is blocked when its world box meets one on the asked layers.
class BoxProbe final : public IWalkabilityProbe {
public:
    struct Obstacle {
        Bounds box;
        std::uint32_t layers = 1;
    };

    bool IsBlocked(const CellVolume& volume, std::uint32_t layerMask) const override {
        ++queries;
        Vector3 extents;
        // Sums the absolute turned axes, each scaled by its half extent, to get the upright box
        // around a turned volume. With half extents of 0.5 on x and z and a 45 degree turn about
        // y, x becomes 0.5 * 0.707 + 0.5 * 0.707 = 0.707.
        for (const Vector3& axis : {Vector3::right, Vector3::up, Vector3::forward}) {
            const Vector3 turned = volume.rotation * axis;
            const float half = Vector3::Dot(axis, volume.halfExtents);
            extents +=
                Vector3{std::fabs(turned.x), std::fabs(turned.y), std::fabs(turned.z)} * half;
        }
        const Bounds box(volume.center, extents * 2.0f);
        for (const Obstacle& obstacle : obstacles) {
            if ((obstacle.layers & layerMask) != 0 && obstacle.box.Intersects(box)) {
                return true;
            }
        }
        return false;
    }

    std::vector<Obstacle> obstacles;
    mutable int queries = 0;
};

// A grid drawn as text, one row per z (row 0 is z = 0): '.' open, '#' wall, 'S' / 'E' the
// start and end, 's' / 'e' a start or end inside a wall, '*' an expected path node.
struct GridMap {
    explicit GridMap(std::vector<std::string> rows) : rows(std::move(rows)) {
        // The parameter hides the member and has been moved from, hence this->. There must be a
        // first row, and the others must be as long, since Walls indexes each row up to this
        // width.
        settings.width = static_cast<int>(this->rows.front().size());
        settings.depth = static_cast<int>(this->rows.size());
    }

    // Centres the drawing on the world origin with cells one unit wide: in a width of 7, x = 0
    // gives -3 and x = 6 gives 3. Only width and depth are read, so changing the center or
    // rotation in settings does not move the result.
    Vector3 CellCenter(int x, int z) const {
        return {static_cast<float>(x) + 0.5f - settings.width * 0.5f, 0.0f,
                static_cast<float>(z) + 0.5f - settings.depth * 0.5f};
    }
    Bounds CellBox(int x, int z) const { return Bounds(CellCenter(x, z), {1.0f, 4.0f, 1.0f}); }
    Vector3 Find(char mark) const {
        for (int z = 0; z < settings.depth; ++z) {
            const auto x = rows[static_cast<std::size_t>(z)].find(mark);
            if (x != std::string::npos) {
                return CellCenter(static_cast<int>(x), z);
            }
        }
        return Vector3::zero;
    }
    Vector3 Start() const { return Find(Has('S') ? 'S' : 's'); }
    Vector3 End() const { return Find(Has('E') ? 'E' : 'e'); }
    bool Has(char mark) const {
        for (const std::string& row : rows) {
            if (row.find(mark) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<BoxProbe::Obstacle> Walls() const {
        std::vector<BoxProbe::Obstacle> walls;
        // Goes row by row, and a test relies on that order to pick a wall by index: of three walls
        // in column 2, index 1 is the one at z = 1.
        for (int z = 0; z < settings.depth; ++z) {
            for (int x = 0; x < settings.width; ++x) {
                const char cell = rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)];
                if (cell == '#' || cell == 's' || cell == 'e') {
                    walls.push_back({CellBox(x, z)});
                }
            }
        }
        return walls;
    }
    // The map with the given nodes drawn as '*' (start and end keep their marks).
    std::vector<std::string> Drawn(const GridGraph& graph, const std::vector<int>& nodes) const {
        std::vector<std::string> drawn = rows;
        for (std::string& row : drawn) {
            for (char& cell : row) {
                cell = cell == '*' ? '.' : cell;
            }
        }
        for (int index : nodes) {
            // Node indices run along x first: with a width of 7, index 9 is row 1, column 2.
            char& cell = drawn[static_cast<std::size_t>(index / graph.Width())]
                              [static_cast<std::size_t>(index % graph.Width())];
            if (cell == '.') {
                cell = '*';
            }
        }
        return drawn;
    }

    std::vector<std::string> rows;
    GridGraphSettings settings;
};

}  // namespace engine::navigation_test
