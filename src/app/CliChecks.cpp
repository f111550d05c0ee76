#include "app/CliChecks.h"

#include <cmath>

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

}  // namespace zorvic::app
