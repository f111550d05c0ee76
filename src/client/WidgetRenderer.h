// WidgetRenderer: draws every canvas the game shows with Dear ImGui's draw
// lists: world canvases (health bars, floating numbers, signs) projected
// through the camera, by sorting order and then far ones first, then screen
// canvases (HUD, windows,
// the loading window) by sorting order. Images draw their sprite (a resource
// or symbol icon by name, else a rounded panel; no sprite: a plain rectangle)
// with tint and fill; the equipment window's hero view (sprite
// "InventoryCamera") draws a backdrop and the hero's portrait on it; texts their rich-text runs; controls a simple look of
// their own under their children. Opacity and scale come from the widgets, so
// the game's open and close animations show as they run. It keeps its lists
// from frame to frame, so a frame of the interface allocates nothing once
// warmed up.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/CameraView.h"
#include "client/DrawContext.h"
#include "client/TextLayout.h"
#include "client/WidgetInput.h"
#include "client/WidgetLayout.h"
#include "platform/widgets/Canvas.h"

namespace zorvic::client {

class WidgetRenderer {
public:
    static constexpr std::string_view kPortraitSprite = "InventoryCamera";

    // Points per unit of a world canvas at that depth.
    static float WorldPixelsPerUnit(const platform::Canvas& canvas, const CameraView& camera, float depth,
                                    float screenHeight);

    // Every placement of the shown canvases, in drawing order: world canvases
    // in front of the camera, then screen canvases.
    // A world canvas of the lowest sorting order (a node's bar, a sign) that
    // would overlap `keepClear` (the hero) steps off it by the shortest way,
    // up, down or aside, kGap clear of it and still on the screen; one with no
    // such room is drawn at kFaintAlpha. Then it steps off each of the HUD's
    // `panels` it would overlap the same way (an icon over a building by the
    // screen's top would sit under the wallet), staying put where there is no
    // room. Floating numbers (drawn on top) pass.
    void Place(const std::vector<platform::Canvas*>& canvases, const CameraView& camera, glm::vec2 screen,
               std::vector<PlacedWidget>& placed,
               const std::optional<DrawContext::KeepClear>& keepClear = std::nullopt,
               const std::vector<DrawContext::KeepClear>& panels = {});
    static constexpr float kFaintAlpha = 0.3f;
    static constexpr float kGap = 4.0f;
    // Lays out and draws; `placed` gets every placement in drawing order.
    void Draw(const DrawContext& context, const std::vector<platform::Canvas*>& canvases, const CameraView& camera,
              const WidgetInput& input, std::vector<PlacedWidget>& placed);

private:
    struct WorldEntry {
        platform::Canvas* canvas;
        glm::vec2 at;
        float depth;
        std::size_t order;  // in the game's list: ties keep it
    };
    struct ScreenEntry {
        platform::Canvas* canvas;
        std::size_t order;
    };

    void DrawPlaced(const DrawContext& context, const PlacedWidget& placed, const WidgetInput& input);
    // Moves the placements from `first` on off the box by the shortest step that
    // keeps them on the screen; false when there is no such step (they stay).
    static bool StepOff(std::vector<PlacedWidget>& placed, std::size_t first, const DrawContext::KeepClear& keepClear,
                        glm::vec2 screen);

    std::vector<WorldEntry> world_;
    std::vector<ScreenEntry> screen_;
    TextBlock text_;
    std::vector<platform::RichTextRun> plainRuns_;  // an input field's text as one run
};

}  // namespace zorvic::client
