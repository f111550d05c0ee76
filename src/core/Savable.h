// The saved-value holders. Each is bound to one key: the first read loads the
// entry (or the default when the key is absent), every assignment writes the
// store at once and raises the change event. A write does not mark the cache
// as loaded: the next read after a write without an earlier read loads once.
//
// An entry whose text does not parse as the holder's kind is never fatal: the
// default is used for this run, a warning names the key, and the entry stays
// as it is until the game itself writes the key.
#pragma once

#include <string>
#include <utility>

#include "core/ISavable.h"
#include "core/SavableCodecs.h"
#include "core/SaveStore.h"

namespace zorvic::core {

template <class Codec>
class Savable final : public ISavable<typename Codec::Type> {
public:
    using Type = typename Codec::Type;

    explicit Savable(std::string key, Type defaultValue = Codec::Default())
        : name(std::move(key)), defaultValue(defaultValue) {}

    Type Value() override { return isInited ? value : Load(); }

    void SetValue(Type newValue) override {
        if (!Codec::CanStore(newValue)) {
            // Storing it would lose the entry on the next read; the last good value stays.
            WarnUnstorableValue(name, Codec::kTypeName);
            return;
        }
        value = newValue;
        unsaved_ = false;
        Codec::Write(SaveStore(), name, newValue);
        Codec::Raise(OnValueChanged, newValue);
    }

    // As SetValue, but the store is written only by the next Save() (or
    // SetValue): for a value that changes every frame and is written when
    // the store is flushed.
    void SetValueUnsaved(Type newValue) {
        if (!Codec::CanStore(newValue)) {
            WarnUnstorableValue(name, Codec::kTypeName);
            return;
        }
        value = newValue;
        isInited = true;
        unsaved_ = true;
        Codec::Raise(OnValueChanged, newValue);
    }
    // Writes a value held back by SetValueUnsaved.
    void Save() {
        if (!unsaved_) return;
        unsaved_ = false;
        Codec::Write(SaveStore(), name, value);
    }

    typename Codec::ChangedEvent OnValueChanged;
    Type value{};
    std::string name;
    Type defaultValue;
    bool isInited = false;

private:
    bool unsaved_ = false;

    Type Load() {
        auto& store = SaveStore();
        if (auto read = Codec::Read(store, name, defaultValue)) {
            value = *read;
        } else {
            WarnUnreadableEntry(store, name, Codec::kTypeName);
            value = defaultValue;
        }
        isInited = true;
        return value;
    }
};

using SavableInt = Savable<IntCodec>;
using SavableFloat = Savable<FloatCodec>;
using SavableBool = Savable<BoolCodec>;
using SavableLong = Savable<LongCodec>;
using SavableDouble = Savable<DoubleCodec>;
using SavableVector3 = Savable<Vector3Codec>;

}  // namespace zorvic::core
