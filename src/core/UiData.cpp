/*
 * Fills the tables from authored fields, one optional field at a time, so data may define just
 * some of them.
 */
#include "core/UiData.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::core {

void UiData::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("rarityBackgrounds", rarityBackgrounds);
    reader.ReadOptional("rarityColors", rarityColors);
    reader.ReadOptional("colorData", colorData);
    reader.ReadOptional("damageColors", damageColors);
    reader.ReadOptional("noClassSprite", noClassSprite);
    reader.ReadOptional("lockedSprite", lockedSprite);
    if (!reader.Has("classData")) return;
    platform::FieldReader& classes = reader.Object("classData");
    for (const std::string& name : classes.Keys()) {
        platform::FieldReader& entry = classes.Object(name);
        ClassData data;
        entry.ReadOptional("icon", data.icon);
        entry.ReadOptional("color", data.color);
        // Assigning by name replaces a class that was read before and keeps classes this data does
        // not list.
        classData[name] = data;
    }
}

}  // namespace zorvic::core
