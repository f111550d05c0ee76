// UiData: authored presentation data for item views, registered as a service
// by GameData: a background sprite per rarity, per-class data (icon and
// colour), named colours, and the sprites for items without a class and for
// locked items, and the colour of damage numbers by damage type ("Normal",
// "Fire", "Poison", "Shock", "Range"). Keys are the enumeration names ("Rare", "Fire").
#pragma once

#include <map>
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Fwd.h"

namespace zorvic::core {

struct UiData {
    struct ClassData {
        std::string icon;
        platform::Color color;
    };

    std::map<std::string, std::string> rarityBackgrounds;
    std::map<std::string, platform::Color> rarityColors;  // the rarity's colour: frames, names, drops
    std::map<std::string, ClassData> classData;
    std::map<std::string, platform::Color> colorData;
    std::map<std::string, platform::Color> damageColors;
    std::string noClassSprite;
    std::string lockedSprite;

    void ReadFields(platform::FieldReader& reader);
};

}  // namespace zorvic::core
