// Service<T>: the one registry of single instances. A type registers itself
// when its scene object is created; users fetch it on their first frame or later.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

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

    // With createIfNotExists an empty slot gets a default-constructed instance
    // owned by the registry; otherwise an empty slot yields nullptr.
    static T* Get(bool createIfNotExists = false) {
        if (!slot_ && createIfNotExists) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                EnsureResetter();
                owned_ = std::make_unique<T>();
                slot_ = owned_.get();
            }
        }
        return slot_;
    }

    // Clears the slot only if it still holds this instance, so an object that
    // goes away does not unregister its successor.
    static void Unset(T* instance) {
        if (slot_ == instance) slot_ = nullptr;
    }

    static void Reset() {
        slot_ = nullptr;
        owned_.reset();
    }

private:
    static void EnsureResetter() {
        if (!registered_) {
            registered_ = true;
            ServiceRegistry::Resetters().push_back([] { Reset(); });
        }
    }

    static inline T* slot_ = nullptr;
    static inline std::unique_ptr<T> owned_;
    static inline bool registered_ = false;
};

}  // namespace zorvic::platform
