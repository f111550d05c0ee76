/*
 * Builds validators that look at an option's raw text and return an empty string to accept it or a
 * full message to refuse it, so the message can quote what was typed.
 */
#include "app/CliChecks.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "app/ImageFormat.h"
#include "core/NumberText.h"

namespace zorvic::app {

CLI::Validator PositiveNumberCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto value = core::ParseDouble(text);
            if (!value || !std::isfinite(*value)) return "\"" + text + "\" is not a number";
            if (*value <= 0) return "must be above 0, not " + text;
            return {};
        },
        "POSITIVE");
}

CLI::Validator UnsignedCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            // For an unsigned type from_chars takes no minus sign, so "-1" fails with another code
            // than an overflow does and gets the whole-number message; "12x" gets it because
            // reading stops before the end.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec == std::errc::result_out_of_range) return text + " is more than 18446744073709551615";
            if (ec != std::errc() || end != text.data() + text.size())
                return "\"" + text + "\" is not a whole number from 0 to 18446744073709551615";
            return {};
        },
        "UINT");
}

CLI::Validator ImageFileCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (ImageFormatOf(text)) return {};
            return "\"" + text + "\": " + kImageFormatsText;
        },
        "FILE");
}

}  // namespace zorvic::app
