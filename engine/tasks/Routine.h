#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {

// A step function for the RoutineRunner: a coroutine that yields wait instructions, with
// `co_yield` or `co_await` alike:
//   Wait      NextFrame(), WaitForSeconds(s), WaitForSecondsRealtime(s), WaitForEndOfFrame(),
//             WaitForFixedUpdate(), WaitForLateUpdate(), WaitUntil(p), WaitWhile(p)
//   Routine   a nested routine: it starts at once and runs to its end before this one goes on
//   Task<T>   waits until the task has finished in any way (its result is not read)
// A routine does nothing until the runner starts it; an error thrown inside ends it (and
// the routines it is nested in) with a logged error.
class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a routine is suspended on: nothing (finished), a wait, a child or a task.
    using Instruction =
        std::variant<std::monostate, Wait, Handle, std::shared_ptr<detail::StateBase>>;

    class promise_type {
    public:
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        // A child yielded but never taken over (the routine was stopped first) dies here.
        ~promise_type() {
            if (auto* child = std::get_if<Handle>(&instruction_); child && *child) {
                child->destroy();
            }
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error_ = std::current_exception(); }

        std::suspend_always yield_value(Wait wait) { return Hold(std::move(wait)); }
        std::suspend_always yield_value(Routine child) { return Hold(child.Release()); }
        template <typename T>
        std::suspend_always yield_value(const Task<T>& task) {
            return Hold(std::shared_ptr<detail::StateBase>(detail::TaskAccess::State(task)));
        }

        std::suspend_always await_transform(Wait wait) { return yield_value(std::move(wait)); }
        std::suspend_always await_transform(Routine child) { return yield_value(std::move(child)); }
        template <typename T>
        std::suspend_always await_transform(const Task<T>& task) {
            return yield_value(task);
        }

        // Engine-internal: the runner takes what was yielded after each step.
        Instruction TakeInstruction() { return std::exchange(instruction_, std::monostate{}); }
        const std::exception_ptr& Error() const { return error_; }

    private:
        std::suspend_always Hold(Instruction instruction) {
            instruction_ = std::move(instruction);
            return {};
        }
        Instruction instruction_;
        std::exception_ptr error_;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is destroyed with its object.
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Engine-internal: hands the frame to the runner.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) {
            std::exchange(handle_, {}).destroy();
        }
    }
    Handle handle_{};
};

}  // namespace engine
