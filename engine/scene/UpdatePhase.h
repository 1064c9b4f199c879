#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The live components of one per-frame phase, in the order they joined. Removal during a
// run leaves a hole that is closed after the run; a component joining during a run is
// first called on the next run.
class UpdatePhase {
public:
    enum class Kind : std::uint8_t { Fixed = 0, Update = 1, Late = 2 };

    explicit UpdatePhase(Kind kind) : kind_(kind) {}
    UpdatePhase(const UpdatePhase&) = delete;
    UpdatePhase& operator=(const UpdatePhase&) = delete;

    static std::uint8_t Bit(Kind kind) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(kind));
    }

    Kind PhaseKind() const { return kind_; }
    void Add(Component& component);
    void Remove(Component& component);
    void Run();
    std::size_t Count() const { return items_.size() - holes_; }

    // Calls a per-frame method; an exception is logged with the object's name and the frame
    // goes on with the next component.
    static void Guarded(Component& component, void (Component::*method)(), const char* what);

private:
    template <void (Component::*Method)()>
    void RunWith();
    void Compact();
    void Report(const Component& component, const char* message) const;
    int& IndexOf(Component& component) const;

    Kind kind_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
};

}  // namespace engine
