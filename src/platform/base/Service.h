// Service<T>: the one registry of single instances. A type registers itself
// when its scene object is created; users fetch it on their first frame or later.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvic {

// The name of T as the compiler spells it below zorvic ("platform::World",
// "hero::Player"), for messages about a service.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    const std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

}  // namespace zorvic

namespace zorvic::platform {

class ServiceRegistry {
public:
    // Empties every slot; used between runs and by tests.
    static void ResetAll() {
        for (auto& reset : Resetters()) reset();
    }

private:
    template <class T>
    friend class Service;
    static std::vector<std::function<void()>>& Resetters() {
        static std::vector<std::function<void()>> resetters;
        return resetters;
    }
};

template <class T>
class Service {
public:
    static void Set(T* instance) {
        EnsureResetter();
        slot_ = instance;
    }

    // The registered instance. A missing one is a wiring fault (a registration
    // that did not run, or ran too late): it throws, naming the service.
    static T& Get() {
        if (!slot_) {
            throw std::logic_error("service not registered: " + std::string(TypeName<T>()));
        }
        return *slot_;
    }

    // The registered instance or nullptr, for users to whom it is optional.
    static T* Find() { return slot_; }

    // Clears the slot only if it still holds this instance, so an object that
    // goes away does not unregister its successor.
    static void Unset(T* instance) {
        if (slot_ == instance) slot_ = nullptr;
    }

    static void Reset() { slot_ = nullptr; }

private:
    static void EnsureResetter() {
        if (!registered_) {
            registered_ = true;
            ServiceRegistry::Resetters().push_back([] { Reset(); });
        }
    }

    static inline T* slot_ = nullptr;
    static inline bool registered_ = false;
};

}  // namespace zorvic::platform
