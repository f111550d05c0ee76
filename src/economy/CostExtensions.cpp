/*
 * Both functions walk the price's entries in the order GetResources gives them and append to one
 * string, so an empty price gives an empty text. The coloured one also looks each kind up in the
 * wallet, where a kind without an entry counts as 0 owned.
 */
#include "economy/CostExtensions.h"

#include "core/FloatExtension.h"

namespace zorvic::economy {

using core::FloatExtension;

std::string CostExtensions::ToStringCost(const Cost& cost, bool withNewLine) {
    std::string text;
    for (const auto& [type, amount] : cost.GetResources()) {
        text += SpriteTag(ResourceTypeName(type));
        text += ' ';
        text += FloatExtension::Format(amount);
        text += ' ';
        if (withNewLine) text += '\n';
    }
    return text;
}

std::string CostExtensions::ToColoredCost(const Cost& cost, const ResourcesData& wallet, bool withMax,
                                          bool withNewLine) {
    std::string text;
    for (const auto& [type, amount] : cost.GetResources()) {
        const float owned = wallet[type];
        text += SpriteTag(ResourceTypeName(type));
        text += " <color=";
        // Owning exactly the amount is enough, as in the wallet's >= test: a price of 120 is white
        // with 120 owned and kMissingColor with 119.5. The raw floats are compared, not the
        // formatted texts.
        text += amount <= owned ? kAffordableColor : kMissingColor;
        text += '>';
        if (withMax) {
            text += FloatExtension::Format(owned);
            text += '/';
        }
        text += FloatExtension::Format(amount);
        text += "</color> ";
        if (withNewLine) text += '\n';
    }
    return text;
}

}  // namespace zorvic::economy
