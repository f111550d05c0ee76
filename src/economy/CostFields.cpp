/*
 * Reads the authored object into a map by name, checks each name and amount, then builds the price
 * by walking the kinds in their own order.
 */
#include "economy/CostFields.h"

#include <map>
#include <string>

#include "platform/scene/FieldReader.h"

namespace zorvic::economy {

bool ReadCostField(platform::FieldReader& reader, std::string_view field, Cost& cost) {
    std::map<std::string, float> amounts;
    if (!reader.ReadOptional(field, amounts)) return false;
    for (const auto& [name, amount] : amounts) {
        if (!ParseResourceType(name)) reader.Fail(field, "\"" + name + "\" is not a resource type");
        // Written as a negated >= so that NaN is refused too; 0 passes.
        if (!(amount >= 0)) reader.Fail(field, "the amount of " + name + " must not be negative");
    }
    Cost read;
    for (const ResourceType type : AllResourceTypes()) {
        const auto it = amounts.find(std::string(ResourceTypeName(type)));
        if (it != amounts.end()) read.Set(type, it->second);
    }
    // Replaces the whole price rather than merging, so kinds missing from the field do not survive
    // from the earlier cost.
    cost = read;
    return true;
}

}  // namespace zorvic::economy
