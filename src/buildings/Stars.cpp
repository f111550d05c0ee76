/*
 * Finds a row of star images by its widget path and colours them to show a count. The lookup runs
 * while the fields are read and reports a missing canvas, row or image through the message it
 * returns; SetStars then only recolours the images found.
 */
#include "buildings/Stars.h"

#include <string>

#include "platform/widgets/CanvasHost.h"

namespace zorvic::buildings {

void Stars::ReadFields(platform::FieldReader& reader) {
    reader.ReadResolved("stars",
                        [this](platform::SceneObject& holder, const std::string& path) -> std::string {
                            const auto* host = holder.GetBehaviourInParent<platform::CanvasHost>();
                            if (!host) return "has no canvas here or above it for the stars \"" + path + "\"";
                            const platform::Widget* row = host->Find(path);
                            if (!row) return "has no widget at \"" + path + "\"";
                            // Emptied first so that a second read replaces the row instead of
                            // adding to it. Children that are not images are skipped and do not
                            // count as stars.
                            stars.clear();
                            for (const auto& child : row->Children()) {
                                if (auto* image = dynamic_cast<platform::Image*>(child.get()))
                                    stars.push_back(image);
                            }
                            return stars.empty() ? "has no images under \"" + path + "\"" : std::string();
                        });
    reader.ReadOptional("activeColor", activeColor);
    reader.ReadOptional("disabledColor", disabledColor);
}

void Stars::SetStars(int count) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // With a count of 3 and five stars, indexes 0 to 2 take the active colour, 3 and 4 the
        // disabled one. Zero or less disables the whole row, and a count above its length lights
        // it all.
        if (stars[i]) stars[i]->color = static_cast<int>(i) < count ? activeColor : disabledColor;
    }
}

}  // namespace zorvic::buildings
