/*
 * Converts saved values to and from the text kept in the store. A holder's write goes through
 * ToText and its read through Parse, so each pair must agree or a saved value is lost on the next
 * load. An empty optional from Parse makes the holder warn and use its default.
 */
#include "core/SavableCodecs.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/NumberText.h"

namespace zorvic::core {

std::string FloatCodec::ToText(float value) {
    return core::ToText(value);
}
std::optional<float> FloatCodec::Parse(std::string_view text) {
    return ParseFloat(text);
}

// Ignores case and drops white space anywhere, so " TRUE " reads as true; "1" and empty text are
// refused.
std::optional<bool> BoolCodec::Parse(std::string_view text) {
    std::string lower;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) lower += static_cast<char>(std::tolower(c));
    }
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::string LongCodec::ToText(long long value) {
    return core::ToText(value);
}
std::optional<long long> LongCodec::Parse(std::string_view text) {
    return ParseLong(text);
}

std::string DoubleCodec::ToText(double value) {
    return core::ToText(value);
}
std::optional<double> DoubleCodec::Parse(std::string_view text) {
    return ParseDouble(text);
}

std::string Vector3Codec::ToText(const Type& value) {
    return "{\"x\":" + core::ToText(value.x) + ",\"y\":" + core::ToText(value.y) +
           ",\"z\":" + core::ToText(value.z) + "}";
}

bool Vector3Codec::CanStore(const Type& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

std::optional<Vector3Codec::Type> Vector3Codec::Parse(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which the object check below
    // also turns away.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Type result;
    for (int axis = 0; axis < 3; ++axis) {
        const char* name = axis == 0 ? "x" : axis == 1 ? "y" : "z";
        auto it = json.find(name);
        // One missing or non-numeric axis refuses the whole vector, so no half-read position gets
        // out; extra members are ignored.
        if (it == json.end() || !it->is_number()) return std::nullopt;
        // Through the float parser: a number beyond float range is unreadable
        // rather than converted (which would be undefined).
        const auto number = ParseFloat(it->dump());
        if (!number) return std::nullopt;
        result[axis] = *number;
    }
    return result;
}

}  // namespace zorvic::core
