/*
 * Compares two JSON trees and reports where they differ, so that a failing test can name the exact
 * member. Collect walks both trees together, building the path as it descends and appending to one
 * shared list. The two public functions run that same walk and only format its result differently,
 * so their entries match one to one and come in the same order.
 */
#include "JsonMemberDiff.h"

#include <cstdlib>

namespace game::config_test {

namespace {

using engine::JsonValue;

struct Difference {
    std::string path;
    std::string detail;
};

// At the root the path is empty, so the member name stands alone without a leading dot.
std::string Joined(const std::string& path, const std::string& member) {
    return path.empty() ? member : path + "." + member;
}

// Numbers go through their text, so 1e1 and 10 both parse to the double 10 and count as equal;
// other kinds use plain equality.
bool SameScalar(const JsonValue& a, const JsonValue& b) {
    if (a.IsNumber() && b.IsNumber()) {
        return std::strtod(a.AsNumberText().c_str(), nullptr) ==
               std::strtod(b.AsNumberText().c_str(), nullptr);
    }
    return a == b;
}

void Collect(const JsonValue& expected, const JsonValue& actual, const std::string& path,
             std::vector<Difference>& out) {
    // Must come first: the branches below test only the kind of `expected` and then read `actual`
    // as the same kind.
    if (expected.GetKind() != actual.GetKind()) {
        out.push_back({path, "expected " + engine::WriteJson(expected) + ", got " +
                                 engine::WriteJson(actual)});
        return;
    }
    if (expected.IsObject()) {
        for (const engine::JsonMember& member : expected.AsObject()) {
            // Looked up by name, so the order of members does not matter for equality, though
            // `expected` sets the order of the report.
            const JsonValue* other = actual.Find(member.name);
            if (other == nullptr) {
                out.push_back({Joined(path, member.name), "missing from the record"});
            } else {
                Collect(member.value, *other, Joined(path, member.name), out);
            }
        }
        // The second pass finds members that only `actual` has; these come after the differences
        // of the expected members of the same object.
        for (const engine::JsonMember& member : actual.AsObject()) {
            if (expected.Find(member.name) == nullptr) {
                out.push_back({Joined(path, member.name), "not among the expected members"});
            }
        }
        return;
    }
    if (expected.IsArray()) {
        const auto& a = expected.AsArray();
        const auto& b = actual.AsArray();
        if (a.size() != b.size()) {
            out.push_back({path, "expected " + std::to_string(a.size()) + " entries, got " +
                                     std::to_string(b.size())});
            // Stops here, since after one inserted entry the index-by-index comparison would
            // report the shifted rest as well.
            return;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            Collect(a[i], b[i], path + "[" + std::to_string(i) + "]", out);
        }
        return;
    }
    if (!SameScalar(expected, actual)) {
        out.push_back({path, "expected " + engine::WriteJson(expected) + ", got " +
                                 engine::WriteJson(actual)});
    }
}

std::vector<Difference> All(const JsonValue& expected, const JsonValue& actual) {
    std::vector<Difference> out;
    Collect(expected, actual, "", out);
    return out;
}

}  // namespace

std::vector<std::string> JsonDifferences(const JsonValue& expected, const JsonValue& actual) {
    std::vector<std::string> lines;
    for (const Difference& difference : All(expected, actual)) {
        lines.push_back(difference.path + ": " + difference.detail);
    }
    return lines;
}

std::vector<std::string> DifferentPaths(const JsonValue& expected, const JsonValue& actual) {
    std::vector<std::string> paths;
    for (const Difference& difference : All(expected, actual)) {
        paths.push_back(difference.path);
    }
    return paths;
}

}  // namespace game::config_test
