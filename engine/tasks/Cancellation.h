#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// Raised into awaiters when an operation was cancelled, so callers can tell a cancellation
// apart from a failure. Tasks that end with it read as cancelled rather than faulted. Final, so
// that its exact type tells a cancellation (see IsCancellation).
class OperationCanceledError final : public std::exception {
public:
    explicit OperationCanceledError(std::string message = "The operation was cancelled.")
        : message_(std::move(message)) {}
    const char* what() const noexcept override;

private:
    std::string message_;
};

// True when `error` holds exactly an `E` (not a type derived from it); read without
// rethrowing where the standard library allows, so asking costs no exception.
template <typename E>
bool HoldsError(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
#if defined(__GLIBCXX__)
    const std::type_info* held = error.__cxa_exception_type();
    return held != nullptr && *held == typeid(E);
#else
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
#endif
}

// True when `error` holds an OperationCanceledError (every failing task asks this).
inline bool IsCancellation(const std::exception_ptr& error) {
    return HoldsError<OperationCanceledError>(error);
}

namespace detail {
struct CancellationState;
}

// Undoes a Register when destroyed (or on Dispose). Move-only.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

// A read-only view of a source. The default token (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for None and for a token whose source was disposed without being cancelled.
    bool CanBeCanceled() const;
    // Throws OperationCanceledError when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // `callback` runs once, on the main loop, when the source is cancelled; at once when it
    // already is. Registering on None (or a disposed source) does nothing.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

// Copies are handles to one source (like a reference): cancelling through any copy cancels
// them all. Main thread only, like the tasks it cancels.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Links the new source to `parents`: it is cancelled as soon as any of them is.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> parents);
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& parents);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    bool IsDisposed() const;

    // Requests cancellation: registered callbacks run now, in registration order; a callback
    // that throws is logged and the rest still run. Repeated calls, and calls after Dispose,
    // do nothing.
    void Cancel();
    // Drops the callbacks and the links to parents. A token of a disposed source keeps
    // reading its last state and can no longer be cancelled.
    void Dispose();
    // Cancels and disposes this source, then points this handle at a fresh one. Other copies
    // keep the old, cancelled source.
    void Recreate();

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
