// Pool<T>: hands out scene-object scripts made from one template and takes them
// back for reuse, last in first out, instead of destroying them. T is a
// behaviour that implements IPoolable.
//
// Get on an empty pool makes a new instance (with the parent, position and
// rotation given) and calls its OnGet. Otherwise it takes the item reclaimed
// last, re-parents it when a parent is given, activates its object, sets the
// position and rotation given, then calls OnGet. Reclaim pushes the item and
// calls its OnReclaim, where the item hides itself.
//
// The pool never destroys its items. One that is destroyed by something else
// while parked (its scene unloaded) is dropped from the stack, never handed out.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/IPoolable.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/base/Service.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::core {

template <class T>
class Pool {
    static_assert(std::is_base_of_v<platform::Behaviour, T> && std::is_base_of_v<IPoolable, T>,
                  "pooled items are behaviours that implement IPoolable");

public:
    // Makes a new instance under parent (may be null), placed where given.
    using Factory = std::function<T*(platform::Transform* parent, const platform::Vector3* position,
                                     const platform::Quaternion* rotation)>;

    // New instances from the template of that name (Service<SceneManager>).
    explicit Pool(std::string templateName) : poolable(std::move(templateName)) {
        create_ = [name = poolable](platform::Transform* parent, const platform::Vector3* position,
                                    const platform::Quaternion* rotation) -> T* {
            auto* scenes = platform::Service<platform::SceneManager>::Find();
            if (!scenes) throw std::logic_error("no scene manager to make \"" + name + "\" with");
            platform::SceneObject& object = position ? scenes->Instantiate(name, *position, *rotation, parent)
                                                     : scenes->Instantiate(name, parent);
            T* item = object.GetBehaviour<T>();
            if (!item) throw std::logic_error("template \"" + name + "\" lacks the pooled script");
            return item;
        };
    }
    Pool(std::string templateName, Factory create)
        : poolable(std::move(templateName)), create_(std::move(create)) {}

    T* Get() { return Take(nullptr, nullptr, nullptr); }
    T* Get(platform::Transform* parent) { return Take(parent, nullptr, nullptr); }
    T* Get(const platform::Vector3& position, const platform::Quaternion& rotation,
           platform::Transform* parent) {
        return Take(parent, &position, &rotation);
    }
    T* Get(const platform::Vector3& position, const platform::Quaternion& rotation) {
        return Take(nullptr, &position, &rotation);
    }

    void Reclaim(T* item) {
        cachedObjects.push_back({item, item->GetSceneObject().lifetime.Watch()});
        static_cast<IPoolable*>(item)->OnReclaim();
    }

    struct Cached {
        T* item;
        platform::LifetimeWatch alive;
    };
    std::vector<Cached> cachedObjects;  // used as a stack
    std::string poolable;               // the template new instances come from

private:
    T* Take(platform::Transform* parent, const platform::Vector3* position,
            const platform::Quaternion* rotation) {
        while (!cachedObjects.empty() && !cachedObjects.back().alive) cachedObjects.pop_back();
        T* item;
        if (cachedObjects.empty()) {
            item = create_(parent, position, rotation);
        } else {
            item = cachedObjects.back().item;
            platform::SceneObject& object = item->GetSceneObject();
            if (parent) object.transform.SetParent(parent);
            object.SetActive(true);
            cachedObjects.pop_back();
            if (position) object.transform.SetPosition(*position);
            if (rotation) object.transform.SetRotation(*rotation);
        }
        static_cast<IPoolable*>(item)->OnGet();
        return item;
    }

    Factory create_;
};

}  // namespace zorvic::core
