// How each kind of saved value is kept in the store: the entry kind, its text
// form, the value used when the key is absent, and the change event it raises.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/store/IKeyValueStore.h"

namespace zorvic::core {

// Holders without a change event carry this instead.
struct NoChangeEvent {};

struct IntCodec {
    using Type = int;
    using ChangedEvent = platform::Event<int>;
    static constexpr std::string_view kTypeName = "whole number";
    static Type Default() { return 0; }
    static std::optional<Type> Read(platform::IKeyValueStore& store, std::string_view key, Type fallback) {
        const auto entry = store.Find(key);
        if (!entry) return fallback;
        // A text, or an integer wider than the holder, is unreadable: never wrapped.
        const auto* number = std::get_if<std::int64_t>(&*entry);
        if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*number);
    }
    static bool CanStore(Type) { return true; }
    static void Write(platform::IKeyValueStore& store, std::string_view key, Type value) {
        store.SetInt(key, value);
    }
    static void Raise(ChangedEvent& event, Type value) { event.Invoke(value); }
};

// The text-backed kinds share reading: a missing key is the default, a text that
// does not parse is reported by the holder.
template <class Derived, class T>
struct TextCodec {
    static std::optional<T> Read(platform::IKeyValueStore& store, std::string_view key, T fallback) {
        if (!store.HasKey(key)) return fallback;
        return Derived::Parse(store.GetString(key, ""));
    }
    static void Write(platform::IKeyValueStore& store, std::string_view key, T value) {
        store.SetString(key, Derived::ToText(value));
    }
    static bool CanStore(const T&) { return true; }
};

struct FloatCodec : TextCodec<FloatCodec, float> {
    using Type = float;
    using ChangedEvent = platform::Event<>;
    static constexpr std::string_view kTypeName = "number";
    static Type Default() { return 0.0f; }
    static std::string ToText(float value);
    static std::optional<float> Parse(std::string_view text);
    // A non-finite value would be written as a text no read accepts.
    static bool CanStore(float value) { return std::isfinite(value); }
    static void Raise(ChangedEvent& event, Type) { event.Invoke(); }
};

struct BoolCodec : TextCodec<BoolCodec, bool> {
    using Type = bool;
    using ChangedEvent = platform::Event<bool>;
    static constexpr std::string_view kTypeName = "True/False value";
    static Type Default() { return false; }
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    static std::optional<bool> Parse(std::string_view text);
    static void Raise(ChangedEvent& event, Type value) { event.Invoke(value); }
};

struct LongCodec : TextCodec<LongCodec, long long> {
    using Type = long long;
    using ChangedEvent = NoChangeEvent;
    static constexpr std::string_view kTypeName = "whole number";
    static Type Default() { return 0; }
    static std::string ToText(long long value);
    static std::optional<long long> Parse(std::string_view text);
    static void Raise(ChangedEvent&, Type) {}
};

struct DoubleCodec : TextCodec<DoubleCodec, double> {
    using Type = double;
    using ChangedEvent = NoChangeEvent;
    static constexpr std::string_view kTypeName = "number";
    static Type Default() { return 0.0; }
    static std::string ToText(double value);
    static std::optional<double> Parse(std::string_view text);
    // A non-finite value would be written as a text no read accepts.
    static bool CanStore(double value) { return std::isfinite(value); }
    static void Raise(ChangedEvent&, Type) {}
};

struct Vector3Codec : TextCodec<Vector3Codec, platform::Vector3> {
    using Type = platform::Vector3;
    using ChangedEvent = NoChangeEvent;
    static constexpr std::string_view kTypeName = "position";
    static Type Default() { return Type(0.0f); }
    // {"x":1.5,"y":0,"z":-2}
    static std::string ToText(const Type& value);
    static std::optional<Type> Parse(std::string_view text);
    // JSON has no text for NaN or infinity: such a vector could not be read back.
    static bool CanStore(const Type& value);
    static void Raise(ChangedEvent&, const Type&) {}
};

}  // namespace zorvic::core
