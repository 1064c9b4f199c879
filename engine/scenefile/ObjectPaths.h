#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The object paths of one tree, each object held once as its name under its parent's entry.
// A path is spelled out only for an error line, so the paths of every object and of every
// component on it take memory linear in the names, however deep the tree nests.
class ObjectPaths {
public:
    using Id = std::size_t;
    static constexpr Id kTop = static_cast<Id>(-1);  // above the roots: the empty path

    Id Child(Id parent, std::string name) {
        entries_.push_back({parent, std::move(name)});
        return entries_.size() - 1;
    }

    // "A/B/C", each name capped as error lines quote names.
    std::string Text(Id path) const;

private:
    struct Entry {
        Id parent;
        std::string name;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
