// BehaviourRegistry: behaviour types by the names scene data uses. Each feature
// registers its types once at start-up; the reader of a type fills a new
// instance from its fields (T::ReadFields(FieldReader&) when the type has one,
// or a function given here).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::platform {

template <class T>
concept ReadsOwnFields = requires(T& t, FieldReader& reader) {
    t.ReadFields(reader);
};

class BehaviourRegistry {
public:
    struct Entry {
        std::function<std::unique_ptr<Behaviour>()> create;
        std::function<void(Behaviour&, FieldReader&)> read;
    };

    template <class T>
    void Register(std::string type) {
        Register<T>(std::move(type), [](T& behaviour, FieldReader& reader) {
            if constexpr (ReadsOwnFields<T>) behaviour.ReadFields(reader);
        });
    }

    template <class T>
    void Register(std::string type, std::function<void(T&, FieldReader&)> read) {
        if (entries_.contains(type)) throw std::logic_error("behaviour type registered twice: " + type);
        entries_[std::move(type)] =
            Entry{[] { return std::make_unique<T>(); },
                  [read = std::move(read)](Behaviour& behaviour, FieldReader& reader) {
                      read(static_cast<T&>(behaviour), reader);
                  }};
    }

    const Entry* Find(std::string_view type) const {
        const auto it = entries_.find(type);
        return it == entries_.end() ? nullptr : &it->second;
    }

    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        for (const auto& [type, entry] : entries_) types.push_back(type);
        return types;
    }

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace zorvic::platform
