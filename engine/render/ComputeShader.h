/*
 * Records GPU work instead of running it: Run appends the kernel name and group counts, and
 * Dispatches reads them back in call order.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

// GPU compute work. Headless nothing runs: every dispatch is recorded in order.
class ComputeShader {
public:
    struct Dispatch {
        std::string kernel;
        int groupsX = 0;
        int groupsY = 0;
        int groupsZ = 0;
        // Memberwise, so a recorded dispatch can be compared whole with an expected one.
        bool operator==(const Dispatch&) const = default;
    };

    explicit ComputeShader(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void Run(std::string kernel, int groupsX, int groupsY, int groupsZ) {
        dispatches_.push_back({std::move(kernel), groupsX, groupsY, groupsZ});
    }
    // A later Run may reallocate the vector, so don't hold references to its elements across one.
    const std::vector<Dispatch>& Dispatches() const { return dispatches_; }

private:
    std::string name_;
    std::vector<Dispatch> dispatches_;
};

}  // namespace engine
