// Whether two documents are the same value by value and by type: the
// library's own == takes 1 and 1.0 (and 1 and 1u) for equal.
#pragma once

#include <cstring>
#include <nlohmann/json.hpp>

namespace zorvic::platform {

inline bool SameDocument(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case nlohmann::json::value_t::object: {
            if (a.size() != b.size()) return false;
            auto other = b.begin();
            for (auto it = a.begin(); it != a.end(); ++it, ++other) {
                if (it.key() != other.key() || !SameDocument(*it, *other)) return false;
            }
            return true;
        }
        case nlohmann::json::value_t::array:
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (!SameDocument(a[i], b[i])) return false;
            }
            return true;
        case nlohmann::json::value_t::number_float: {
            // Bit for bit: -0.0 is not 0.0 here.
            const double x = a.get<double>(), y = b.get<double>();
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        default:
            return a == b;
    }
}

}  // namespace zorvic::platform
