// The saved-value codecs and the inventory's item texts: every text either
// reads or is refused, and a value that reads writes back to a text that
// reads to the same value (so a save never holds what it cannot read back).
#include <cmath>
#include <cstring>
#include <string>

#include "FuzzInput.h"
#include "core/SavableCodecs.h"
#include "items/ItemText.h"

namespace {

bool Same(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}
bool Same(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

template <class Codec>
void RoundTrip(std::string_view text) {
    const auto value = Codec::Parse(text);
    if (!value || !Codec::CanStore(*value)) return;
    const auto back = Codec::Parse(Codec::ToText(*value));
    zorvic::fuzz::Require(back.has_value(), "a written value reads");
    if constexpr (std::is_same_v<typename Codec::Type, zorvic::platform::Vector3>) {
        for (int axis = 0; axis < 3; ++axis) zorvic::fuzz::Require(Same((*back)[axis], (*value)[axis]), "same vector");
    } else if constexpr (std::is_floating_point_v<typename Codec::Type>) {
        zorvic::fuzz::Require(Same(*back, *value), "same number");
    } else {
        zorvic::fuzz::Require(*back == *value, "same value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvic::core;
    const std::string_view text = zorvic::fuzz::Text(data, size);
    RoundTrip<FloatCodec>(text);
    RoundTrip<BoolCodec>(text);
    RoundTrip<LongCodec>(text);
    RoundTrip<DoubleCodec>(text);
    RoundTrip<Vector3Codec>(text);
    std::string error;
    const auto fields = zorvic::items::ItemText::Parse(text, error);
    zorvic::fuzz::Require(fields.has_value() || !error.empty(), "an item or a reason");
    return 0;
}
