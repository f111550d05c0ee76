// SystemRegistry: per-frame systems by the names scene data uses to order them.
// A system reads its authored fields (T::ReadFields(FieldReader&) when it has
// one, or a function given here) when it is created.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ecs/ISystem.h"
#include "platform/scene/Fwd.h"

namespace zorvic::platform {

class SystemRegistry {
public:
    using Factory = std::function<std::unique_ptr<ISystem>(FieldReader&)>;

    template <class T>
    void Register(std::string name) {
        Register<T>(std::move(name), [](T& system, FieldReader& reader) {
            if constexpr (requires { system.ReadFields(reader); }) system.ReadFields(reader);
        });
    }

    template <class T>
    void Register(std::string name, std::function<void(T&, FieldReader&)> read) {
        if (factories_.contains(name)) throw std::logic_error("system registered twice: " + name);
        factories_[std::move(name)] = [read =
                                           std::move(read)](FieldReader& reader) -> std::unique_ptr<ISystem> {
            auto system = std::make_unique<T>();
            read(*system, reader);
            return system;
        };
    }

    bool Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

    // nullptr for a name nobody registered.
    std::unique_ptr<ISystem> Create(std::string_view name, FieldReader& reader) const {
        const auto it = factories_.find(name);
        return it == factories_.end() ? nullptr : it->second(reader);
    }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace zorvic::platform
