// Routine: a cooperative routine, written as a C++ coroutine and resumed once
// per frame by Routines (after the late-update systems). Inside one:
//   co_await WaitForSeconds{0.5f};          scaled time (Time::time)
//   co_await WaitForSecondsRealtime{1.0f};  real time (Time::unscaledTime)
//   co_await WaitUntil([&] { return done; });
//   co_await WaitWhile([&] { return busy; });
//   co_await NextFrame{};
//   co_await OtherRoutine();                runs it to its end first
// Every wait lasts at least until the next frame's resume, even one whose
// condition already holds. A routine starts running at once when started, up
// to its first wait.
//
// Capture nothing by reference that may die before the routine: a member
// function's routine keeps `this`, which is safe for a behaviour's routines
// because they end with the object (see Routines).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/Time.h"

namespace zorvic::platform {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
// GCC 12 destroys a temporary nested inside a co_await operand twice. A
// lambda written in place is such a temporary, so it may capture only what
// needs no destruction (references, pointers, numbers); a condition that owns
// something (a shared_ptr) is kept in a local first:
//   co_await WaitUntil([&request] { return request->Done(); });   // fine
//   auto done = [request] { return request->Done(); };
//   co_await WaitUntil(done);                                       // fine
// The same holds for the arguments of a nested routine written in place.
template <class F>
concept SafeInCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

struct WaitUntil {
    template <class F>
    requires SafeInCoAwait<F>
    explicit WaitUntil(F&& condition) : condition(std::forward<F>(condition)) {}
    std::function<bool()> condition;
};
struct WaitWhile {
    template <class F>
    requires SafeInCoAwait<F>
    explicit WaitWhile(F&& condition) : condition(std::forward<F>(condition)) {}
    std::function<bool()> condition;
};
struct NextFrame {};

// A started routine, as Routines knows it; empty (id 0) when none was started.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over (to Routines).
    Handle Release() { return std::exchange(handle_, {}); }
    Handle Peek() const { return handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Routine::promise_type {
    // What the innermost suspension waits for; empty: the next resume.
    std::function<bool()> ready;
    // The frame it suspended in: it resumes in a later one.
    std::int64_t suspendedFrame = 0;
    Handle child;
    Handle parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
            if (Handle parent = self.promise().parent) return parent;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct WaitAwaiter {
        std::function<bool()> ready;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle self) {
            self.promise().ready = std::move(ready);
            self.promise().suspendedFrame = Time::frameCount;
        }
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(WaitForSeconds wait) {
        const double end = Time::time + wait.seconds;
        return {[end] { return Time::time >= end; }};
    }
    WaitAwaiter await_transform(WaitForSecondsRealtime wait) {
        const double end = Time::unscaledTime + wait.seconds;
        return {[end] { return Time::unscaledTime >= end; }};
    }
    WaitAwaiter await_transform(const WaitUntil& wait) { return {wait.condition}; }
    WaitAwaiter await_transform(const WaitWhile& wait) {
        return {[condition = wait.condition] { return !condition(); }};
    }
    WaitAwaiter await_transform(NextFrame) { return {}; }

    // A nested routine runs at once, inside the awaiting one, to its end.
    struct ChildAwaiter {
        Routine child;
        bool await_ready() const noexcept { return !child.Peek(); }
        std::coroutine_handle<> await_suspend(Handle self) {
            child.Peek().promise().parent = self;
            self.promise().child = child.Peek();
            return child.Peek();
        }
        void await_resume() {
            const Handle handle = child.Peek();
            if (!handle) return;
            if (Handle parent = handle.promise().parent) parent.promise().child = {};
            if (handle.promise().error) std::rethrow_exception(handle.promise().error);
        }
    };
    ChildAwaiter await_transform(Routine child) { return {std::move(child)}; }
};

}  // namespace zorvic::platform
