// The price texts of the interface: plain, and coloured by whether the wallet
// can pay each entry.
#pragma once

#include <string>

#include "economy/Cost.h"
#include "economy/ResourcesData.h"

namespace zorvic::economy {

class CostExtensions {
public:
    // Per entry: sprite tag, " ", amount, " ", and "\n" when withNewLine.
    static std::string ToStringCost(const Cost& cost, bool withNewLine);

    // Per entry: sprite tag, " ", then the amount (or owned/amount withMax) in
    // white when affordable and in "#FF4444" otherwise, " ", and "\n" when withNewLine.
    static std::string ToColoredCost(const Cost& cost, const ResourcesData& wallet, bool withMax,
                                     bool withNewLine);

    static constexpr const char* kAffordableColor = "white";
    static constexpr const char* kMissingColor = "#FF4444";
};

}  // namespace zorvic::economy
