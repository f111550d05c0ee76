// ItemText: the inventory's save text of one item, a compact JSON object
// written member by member in a fixed order, and its reader. Numbers of float
// members always carry a fraction or an exponent (10.0) and read back to the
// same value; suffixes are a string or null. The reader takes members in any
// order, skips members it does not know and leaves absent ones at zero; a
// piece that is not such an object, or whose known members have the wrong
// form, does not read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/StatWrapper.h"

namespace zorvic::items {

class Item;

// Every stored member of every item class, as read from one piece.
struct ItemFields {
    int itemType = 0;
    int itemClassType = 0;
    int rarity = 0;
    bool isEquiped = false;
    int level = 0;
    int maxLevel = 0;
    int configType = 0;
    std::vector<StatWrapper> wrappers;
    float goalsAchieved = 0;
    int tier = 0;
    float ringCost = 0;
    float ringPower = 0;
    bool isOpening = false;
    bool isOpened = false;
    double openedTime = 0;
    float openingTime = 0;
    int id = 0;
};

class ItemText {
public:
    // Writers append ,"name":value (no comma right after the opening brace).
    static void Int(std::string& out, std::string_view name, std::int64_t value);
    static void Bool(std::string& out, std::string_view name, bool value);
    static void Float(std::string& out, std::string_view name, float value);
    static void Double(std::string& out, std::string_view name, double value);
    static void Wrappers(std::string& out, const std::vector<StatWrapper>& wrappers);
    // The members of the base item, in order: rarity to wrappers.
    static void ItemMembers(std::string& out, const Item& item);

    // The shortest text that reads back to the value, with ".0" when it would
    // look like an integer; a value that is not finite is written as 0.0.
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);

    // Nothing when the piece does not read; error then says why.
    static std::optional<ItemFields> Parse(std::string_view piece, std::string& error);
};

}  // namespace zorvic::items
