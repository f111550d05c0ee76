/*
 * Paints the icon back to front: tile, hill, pine, then sword, each over what is already there.
 * Positions are fractions of the canvas with y running downwards, so one set of numbers serves any
 * size.
 */
#include "client/AppIcon.h"

#include "client/IconStyle.h"

namespace zorvic::client {

namespace {

using glm::vec4;

using icon_style::Rgb;
constexpr vec4 kTileInk{0.10f, 0.09f, 0.09f, 0.9f};

}  // namespace

IconCanvas AppIcon::Paint(int size) {
    IconCanvas c(size);
    const float s = static_cast<float>(size);
    const auto tile = c.Box({0.5f, 0.5f}, {0.46f, 0.46f}, 0.16f);
    // Outline widths are multiplied by the canvas size to keep their proportion: 0.02 gives 1.28
    // at size 64 and 5.12 at 256. The outline goes down before the fill, here and on the shapes
    // below.
    c.Outline(tile, 0.02f * s, kTileInk);
    c.Fill(tile, Rgb(112, 190, 240), 0.25f);
    // The hill, cut to the tile.
    c.Fill(IconCanvas::Intersect(tile, c.Circle({0.5f, 1.35f}, 0.72f)), Rgb(92, 176, 72), 0.35f);

    // A low-poly pine: trunk and three tiers, lit from the left.
    c.Fill(c.Box({0.36f, 0.78f}, {0.04f, 0.08f}), Rgb(120, 76, 40));
    // Each row is the base's y, half the base's width, and the height. The lowest tier peaks at
    // 0.66 - 0.2 = 0.46, above the next one's base at 0.5, so the tiers overlap without gaps.
    const float tiers[][3] = {{0.66f, 0.2f, 0.2f}, {0.5f, 0.16f, 0.17f}, {0.35f, 0.12f, 0.15f}};
    for (const auto& tier : tiers) {
        const float base = tier[0], half = tier[1], height = tier[2];
        const auto cone = c.Polygon({{0.36f - half, base}, {0.36f + half, base}, {0.36f, base - height}});
        c.Outline(cone, 0.018f * s, kTileInk);
        c.Fill(cone, Rgb(34, 120, 62), 0.2f);
        // Repaints the half left of the trunk's axis in a lighter green, which gives the cone its
        // lit side.
        c.Fill(c.Polygon({{0.36f - half, base}, {0.36f, base}, {0.36f, base - height}}), Rgb(52, 150, 80), 0.2f);
    }

    // The sword, point up and leaning right.
    const auto blade = c.Polygon({{0.6f, 0.66f}, {0.66f, 0.68f}, {0.83f, 0.22f}, {0.8f, 0.16f}, {0.77f, 0.2f}});
    c.Outline(blade, 0.02f * s, kTileInk);
    c.Fill(blade, Rgb(214, 222, 232), 0.3f);
    const auto guard = c.Capsule({0.52f, 0.62f}, {0.74f, 0.71f}, 0.03f);
    c.Outline(guard, 0.018f * s, kTileInk);
    c.Fill(guard, Rgb(246, 198, 52), 0.2f);
    const auto grip = c.Capsule({0.6f, 0.73f}, {0.56f, 0.84f}, 0.026f);
    c.Outline(grip, 0.018f * s, kTileInk);
    c.Fill(grip, Rgb(110, 60, 36));
    c.Fill(c.Circle({0.55f, 0.87f}, 0.035f), Rgb(246, 198, 52));
    return c;
}

}  // namespace zorvic::client
