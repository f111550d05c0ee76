/*
 * Draws resource and interface icons from hard-coded shapes, with no stored state. Paint makes a
 * blank canvas, finds the name among the resources and then the symbols, and hands the canvas to
 * PaintResource or PaintSymbol. Coordinates are fractions of the canvas with y pointing down, so
 * the same figures serve any size. Within an icon the parts go from back to front, since each one
 * covers what was painted before it.
 */
#include "client/IconPainter.h"

#include <cmath>
#include <vector>

#include "client/IconStyle.h"
#include "platform/base/Math.h"

namespace zorvic::client {

namespace {

using glm::vec2;
using glm::vec4;
using Shape = IconCanvas::Shape;
using namespace icon_style;

using platform::kPi;

// The three metals are shared by the ingots and the first three keys, so a change here recolours
// both sets.
constexpr vec4 kBronze = Rgb(196, 120, 64);
constexpr vec4 kSilver = Rgb(196, 202, 212);
constexpr vec4 kGoldMetal = Rgb(246, 198, 52);

// Three concentric discs make the rim: the 0.27 face leaves a ring 0.03 wide of the 0.3 disc,
// about 2 pixels at size 64. The Gold and LuckyCoin marks are painted on this face afterwards and
// must fit inside it.
void Coin(IconCanvas& c, vec4 color) {
    Solid(c, c.Circle({0.5f, 0.5f}, 0.4f), color);
    c.Fill(c.Circle({0.5f, 0.5f}, 0.3f), Darker(color, 0.12f));
    c.Fill(c.Circle({0.5f, 0.5f}, 0.27f), color, 0.2f);
    c.Fill(c.Capsule({0.33f, 0.3f}, {0.42f, 0.24f}, 0.035f), kShine);
}

// A trapezoid, wider at the bottom: 0.76 of the canvas at y = 0.74 against 0.48 at y = 0.36. The
// inner panel and the shine stay within its slanted sides.
void Ingot(IconCanvas& c, vec4 color) {
    Solid(c, c.Polygon({{0.12f, 0.74f}, {0.88f, 0.74f}, {0.74f, 0.36f}, {0.26f, 0.36f}}), color);
    c.Fill(c.Polygon({{0.3f, 0.42f}, {0.7f, 0.42f}, {0.76f, 0.6f}, {0.24f, 0.6f}}), Lighter(color, 0.25f));
    c.Fill(c.Capsule({0.32f, 0.46f}, {0.5f, 0.46f}, 0.025f), kShine);
}

void Key(IconCanvas& c, vec4 color, int pips) {
    const float s = static_cast<float>(c.Size());
    // Cutting the smaller circle out leaves a ring from 0.085 to 0.2, so the hole in the key is
    // really transparent.
    Shape bow = IconCanvas::Subtract(c.Circle({0.3f, 0.34f}, 0.2f), c.Circle({0.3f, 0.34f}, 0.085f));
    Shape shaft = c.Capsule({0.42f, 0.46f}, {0.82f, 0.86f}, 0.065f);
    Shape bit1 = c.Box({0.66f, 0.8f}, {0.06f, 0.045f});
    Shape bit2 = c.Box({0.75f, 0.9f}, {0.05f, 0.04f});
    // The parts are joined before painting so that the ink runs around the whole key and not
    // across its joints.
    Shape key = IconCanvas::Union(IconCanvas::Union(bow, shaft), IconCanvas::Union(bit1, bit2));
    // Outline takes pixels, hence the scale by canvas size: 0.045 * 64 = 2.88. It has to precede
    // the fill, which covers its inner part and leaves just the border.
    c.Outline(key, 0.045f * s, kInk);
    c.Fill(key, color, 0.25f);
    // The key's number as pips on the bow, so the six keys differ in more than hue.
    for (int i = 0; i < pips; ++i) {
        // The first pip sits at the top, because y points down, and the rest follow clockwise at
        // equal steps: four pips land at -90, 0, 90 and 180 degrees. With zero pips the loop never
        // runs, so nothing is divided by zero.
        const float angle = -kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(pips);
        // The distance 0.145 is about the middle of the ring: a pip covers 0.117 to 0.173, clear
        // of both the hole and the outer edge.
        c.Fill(c.Circle(vec2(0.3f, 0.34f) + vec2(std::cos(angle), std::sin(angle)) * 0.145f, 0.028f),
               Lighter(color, 0.7f));
    }
}

// There is no default case: a value without a case leaves the canvas blank, and Paint still
// returns it as a known icon. A new resource type therefore needs a case here as well as a name.
void PaintResource(IconCanvas& c, economy::ResourceType type) {
    using economy::ResourceType;
    switch (type) {
        case ResourceType::Gold: {  // Gold: a coin with a crown mark
            const vec4 gold = Rgb(244, 196, 48);
            Coin(c, gold);
            // Three peaks at y 0.4, 0.38 and 0.4 with notches at 0.5 between them. The farthest
            // corner is about 0.19 from the centre, inside the coin's 0.27 face.
            c.Fill(c.Polygon({{0.36f, 0.6f},
                              {0.64f, 0.6f},
                              {0.66f, 0.4f},
                              {0.58f, 0.5f},
                              {0.5f, 0.38f},
                              {0.42f, 0.5f},
                              {0.34f, 0.4f}}),
                   Rgb(196, 140, 20));
            break;
        }
        case ResourceType::Wood: {  // Wood: a log seen from its end
            const vec4 bark = Rgb(130, 84, 46);
            Solid(c, c.Box({0.42f, 0.52f}, {0.32f, 0.2f}, 0.12f), bark);
            // The cut end has the same height as the bark, 0.2 either side of y = 0.52, and is
            // painted after it to hide the box's right end.
            Solid(c, c.Circle({0.72f, 0.52f}, 0.2f), Rgb(222, 178, 112));
            // One growth ring, 0.025 wide, which is 1.6 pixels at size 64; a much thinner one
            // would fade into the edge smoothing.
            c.Fill(IconCanvas::Subtract(c.Circle({0.72f, 0.52f}, 0.13f), c.Circle({0.72f, 0.52f}, 0.105f)),
                   Rgb(170, 120, 70));
            c.Fill(c.Circle({0.72f, 0.52f}, 0.04f), Rgb(170, 120, 70));
            c.Fill(c.Capsule({0.18f, 0.45f}, {0.42f, 0.45f}, 0.02f), Darker(bark, 0.3f));
            break;
        }
        case ResourceType::Stone: {  // Stone: a faceted grey rock
            const vec4 grey = Rgb(150, 152, 160);
            Solid(c,
                  c.Polygon({{0.14f, 0.72f},
                             {0.22f, 0.42f},
                             {0.42f, 0.24f},
                             {0.68f, 0.28f},
                             {0.86f, 0.5f},
                             {0.82f, 0.74f}}),
                  grey);
            // The light and dark facets reuse corners of the rock's outline and meet at (0.56,
            // 0.46). Move a shared corner in all its polygons together, or a gap opens between
            // them.
            c.Fill(c.Polygon({{0.42f, 0.24f}, {0.68f, 0.28f}, {0.56f, 0.46f}, {0.34f, 0.44f}}),
                   Lighter(grey, 0.3f));
            c.Fill(c.Polygon({{0.56f, 0.46f}, {0.86f, 0.5f}, {0.82f, 0.74f}, {0.6f, 0.72f}}),
                   Darker(grey, 0.18f));
            break;
        }
        case ResourceType::MoonEssence: {  // MoonEssence: a pale blue crescent
            // The cutting circle is shifted up and right, so the crescent opens that way. It is
            // thickest at the lower left: 0.36 + 0.17 - 0.3, about 0.23.
            Shape moon = IconCanvas::Subtract(c.Circle({0.5f, 0.5f}, 0.36f), c.Circle({0.64f, 0.4f}, 0.3f));
            Solid(c, moon, Rgb(170, 200, 255));
            c.Fill(c.Circle({0.7f, 0.68f}, 0.05f), Rgb(220, 235, 255));
            c.Fill(c.Circle({0.8f, 0.24f}, 0.035f), Rgb(220, 235, 255));
            break;
        }
        case ResourceType::SunEssence: {  // SunEssence: an orange sun with rays
            Solid(c, c.Polygon(Star({0.5f, 0.5f}, 0.44f, 0.3f, 10)), Rgb(255, 150, 30));
            // Painted after the rays so that the disc stays whole over their middle.
            Solid(c, c.Circle({0.5f, 0.5f}, 0.24f), Rgb(255, 214, 60));
            break;
        }
        case ResourceType::WolfsTooth: {  // WolfsTooth: a curved fang
            Solid(c,
                  c.Polygon({{0.3f, 0.2f},
                             {0.72f, 0.2f},
                             {0.66f, 0.46f},
                             {0.56f, 0.68f},
                             {0.4f, 0.86f},
                             {0.44f, 0.62f},
                             {0.38f, 0.42f}}),
                  Rgb(246, 240, 220));
            // The band at the root runs from x = 0.29 to 0.73, slightly past the fang's 0.3 to
            // 0.72, so it caps the full width.
            c.Fill(c.Box({0.51f, 0.24f}, {0.22f, 0.05f}, 0.03f), Rgb(200, 120, 110));
            break;
        }
        case ResourceType::PieceOfSkeleton: {  // PieceOfSkeleton: a bone
            Shape bone = IconCanvas::Union(
                c.Capsule({0.3f, 0.7f}, {0.7f, 0.3f}, 0.08f),
                IconCanvas::Union(
                    IconCanvas::Union(c.Circle({0.2f, 0.7f}, 0.1f), c.Circle({0.3f, 0.8f}, 0.1f)),
                    IconCanvas::Union(c.Circle({0.7f, 0.2f}, 0.1f), c.Circle({0.8f, 0.3f}, 0.1f))));
            // The shaft and the four knobs form one union, so they are painted as a single
            // silhouette. The knobs at one end are those of the other with x and y swapped, which
            // keeps the bone symmetric about the diagonal.
            Solid(c, bone, Rgb(236, 230, 210));
            break;
        }
        case ResourceType::AstralStone: {  // AstralStone: a violet star gem
            Solid(c, c.Polygon(Star({0.5f, 0.52f}, 0.42f, 0.2f, 5)), Rgb(170, 100, 230));
            // Same centre as the larger star, at half its size or less, so it reads as an inner
            // facet.
            c.Fill(c.Polygon(Star({0.5f, 0.52f}, 0.2f, 0.1f, 5)), Rgb(230, 190, 255));
            break;
        }
        case ResourceType::DarkSoul: {  // DarkSoul: a dark wisp with eyes
            Shape wisp = IconCanvas::Union(c.Circle({0.5f, 0.58f}, 0.26f),
                                           c.Polygon({{0.26f, 0.55f}, {0.5f, 0.1f}, {0.74f, 0.55f}}));
            // The triangle's base, 0.48 wide at y = 0.55, is just narrower than the circle there,
            // so the two join without a visible step.
            Solid(c, wisp, Rgb(90, 40, 120));
            c.Fill(c.Circle({0.42f, 0.58f}, 0.05f), Rgb(120, 255, 200));
            c.Fill(c.Circle({0.58f, 0.58f}, 0.05f), Rgb(120, 255, 200));
            break;
        }
        case ResourceType::UltimateSubstance: {  // UltimateSubstance: a green flask
            Shape flask =
                IconCanvas::Union(c.Circle({0.5f, 0.62f}, 0.26f), c.Box({0.5f, 0.3f}, {0.08f, 0.14f}));
            Solid(c, flask, Rgb(200, 230, 235));
            // The liquid is the part of a smaller circle below y = 0.56, where the box begins,
            // which gives it a flat surface. Its radius of 0.21 against the flask's 0.26 leaves a
            // glass wall 0.05 thick.
            c.Fill(IconCanvas::Intersect(c.Circle({0.5f, 0.62f}, 0.21f), c.Box({0.5f, 0.72f}, {0.3f, 0.16f})),
                   Rgb(80, 220, 90));
            // The stopper covers y 0.11 to 0.19 and the neck starts at 0.16, so it has to come
            // after the flask to overlap the neck.
            c.Fill(c.Box({0.5f, 0.15f}, {0.1f, 0.04f}), Rgb(140, 90, 50));
            break;
        }
        case ResourceType::Rune: {  // Rune: a slate tablet with a glowing sign
            Solid(c, c.Box({0.5f, 0.5f}, {0.28f, 0.36f}, 0.08f), Rgb(96, 110, 128));
            const vec4 glow = Rgb(110, 230, 255);
            c.Fill(c.Capsule({0.5f, 0.26f}, {0.5f, 0.74f}, 0.035f), glow);
            // Both side strokes start on the upright at x = 0.5, so the sign is connected.
            c.Fill(c.Capsule({0.5f, 0.4f}, {0.66f, 0.3f}, 0.035f), glow);
            c.Fill(c.Capsule({0.5f, 0.55f}, {0.34f, 0.45f}, 0.035f), glow);
            break;
        }
        case ResourceType::LuckyCoin: {  // LuckyCoin: a green coin with a clover
            Coin(c, Rgb(90, 190, 90));
            // Leaf centres lie 0.1 from the middle. Neighbours are 0.14 apart with radii of 0.08,
            // so they overlap into one clover.
            for (vec2 leaf : {vec2(0.5f, 0.4f), vec2(0.4f, 0.5f), vec2(0.6f, 0.5f), vec2(0.5f, 0.6f)}) {
                c.Fill(c.Circle(leaf, 0.08f), Rgb(30, 110, 40));
            }
            break;
        }
        case ResourceType::Crystal: {  // Crystal: a cyan cut gem
            const vec4 cyan = Rgb(80, 220, 250);
            Solid(c, c.Polygon({{0.5f, 0.88f}, {0.14f, 0.42f}, {0.3f, 0.2f}, {0.7f, 0.2f}, {0.86f, 0.42f}}),
                  cyan);
            // The light top facet and the dark lower one share the edge from (0.38, 0.42) to
            // (0.62, 0.42), and their outer corners are corners of the gem itself.
            c.Fill(c.Polygon({{0.3f, 0.2f}, {0.7f, 0.2f}, {0.62f, 0.42f}, {0.38f, 0.42f}}),
                   Lighter(cyan, 0.45f));
            c.Fill(c.Polygon({{0.5f, 0.88f}, {0.38f, 0.42f}, {0.62f, 0.42f}}), Darker(cyan, 0.15f));
            break;
        }
        // clang-format off
        case ResourceType::BronzeIgnot: Ingot(c, kBronze); break;
        case ResourceType::SilverIgnot: Ingot(c, kSilver); break;
        case ResourceType::GoldIgnot: Ingot(c, kGoldMetal); break;
        // clang-format on
        case ResourceType::SmithWheelTicket: {  // SmithWheelTicket: a ticket with a wheel
            const vec4 paper = Rgb(255, 170, 70);
            // The notch circles are centred on the ticket's short edges at x = 0.1 and 0.9, so
            // half of each bites 0.08 into the paper.
            Shape ticket = IconCanvas::Subtract(
                c.Box({0.5f, 0.5f}, {0.4f, 0.26f}, 0.04f),
                IconCanvas::Union(c.Circle({0.1f, 0.5f}, 0.08f), c.Circle({0.9f, 0.5f}, 0.08f)));
            Solid(c, ticket, paper);
            c.Fill(IconCanvas::Subtract(c.Circle({0.5f, 0.5f}, 0.17f), c.Circle({0.5f, 0.5f}, 0.12f)),
                   Rgb(150, 70, 20));
            // Each capsule is a full diameter, so four of them at 0, 45, 90 and 135 degrees make
            // eight spokes. Their half length of 0.14 ends inside the wheel's rim, which runs from
            // 0.12 to 0.17.
            for (int i = 0; i < 4; ++i) {
                const float a = kPi * static_cast<float>(i) / 4.0f;
                c.Fill(c.Capsule(vec2(0.5f) - vec2(std::cos(a), std::sin(a)) * 0.14f,
                                 vec2(0.5f) + vec2(std::cos(a), std::sin(a)) * 0.14f, 0.018f),
                       Rgb(150, 70, 20));
            }
            break;
        }
        // clang-format off
        // Keys: the metal or colour of their tier, and as many pips as their number.
        case ResourceType::Key1: Key(c, kBronze, 1); break;
        case ResourceType::Key2: Key(c, kSilver, 2); break;
        case ResourceType::Key3: Key(c, kGoldMetal, 3); break;
        case ResourceType::Key4: Key(c, Rgb(80, 200, 100), 4); break;
        case ResourceType::Key5: Key(c, Rgb(80, 150, 255), 5); break;
        case ResourceType::Key6: Key(c, Rgb(230, 70, 70), 6); break;
            // clang-format on
    }
}

// An unmatched name paints nothing. Paint calls this just for names in kSymbols, so a new symbol
// needs both an entry there and a branch here; with the entry alone it would be a blank icon.
void PaintSymbol(IconCanvas& c, std::string_view name) {
    if (name == "Heart") {
        Shape heart = IconCanvas::Union(
            IconCanvas::Union(c.Circle({0.35f, 0.4f}, 0.18f), c.Circle({0.65f, 0.4f}, 0.18f)),
            c.Polygon({{0.19f, 0.47f}, {0.81f, 0.47f}, {0.5f, 0.84f}}));
        // The lobes overlap around x = 0.5 and the triangle starts at y = 0.47, within them, so
        // the union has no gap.
        Solid(c, heart, Rgb(235, 60, 70));
        c.Fill(c.Circle({0.32f, 0.36f}, 0.05f), kShine);
    } else if (name == "Clock") {
        Solid(c, c.Circle({0.5f, 0.5f}, 0.4f), Rgb(245, 245, 240));
        // Both hands start at the centre: the long one points straight up and the shorter one to
        // the lower right, close to four o'clock.
        c.Fill(c.Capsule({0.5f, 0.5f}, {0.5f, 0.24f}, 0.035f), kInk);
        c.Fill(c.Capsule({0.5f, 0.5f}, {0.68f, 0.58f}, 0.035f), kInk);
    } else if (name == "Level") {
        Solid(c, c.Polygon(Star({0.5f, 0.54f}, 0.44f, 0.2f, 5)), Rgb(255, 210, 60));
    } else if (name == "MarkerArrow") {
        // Points up: the marker turns it towards its target.
        Shape pin = IconCanvas::Union(c.Circle({0.5f, 0.56f}, 0.3f),
                                      c.Polygon({{0.5f, 0.04f}, {0.78f, 0.44f}, {0.22f, 0.44f}}));
        Solid(c, pin, Rgb(255, 214, 90));
        // The dark disc leaves a ring 0.08 wide around it, and the tip above stays in the bright
        // colour.
        c.Fill(c.Circle({0.5f, 0.56f}, 0.22f), Rgb(60, 52, 48));
    } else if (name == "MarkerBuild") {
        // A hammer.
        Shape head = c.Box({0.42f, 0.3f}, {0.26f, 0.11f}, 0.03f);
        Shape handle = c.Capsule({0.5f, 0.36f}, {0.62f, 0.86f}, 0.065f);
        // The handle goes first because its upper end reaches into the head, which then covers the
        // joint.
        Solid(c, handle, Rgb(176, 118, 64));
        Solid(c, head, Rgb(190, 196, 206));
        c.Fill(c.Capsule({0.24f, 0.25f}, {0.5f, 0.25f}, 0.025f), kShine);
    } else if (name == "MarkerMine") {
        // A pickaxe.
        Shape handle = c.Capsule({0.3f, 0.82f}, {0.66f, 0.3f}, 0.06f);
        Shape head = IconCanvas::Subtract(c.Circle({0.62f, 0.58f}, 0.46f), c.Circle({0.62f, 0.66f}, 0.4f));
        // Subtracting the lower circle leaves an arch 0.14 thick at its top. The box keeps just
        // the part between y = 0.06 and 0.34, which trims the long sides down to a pick's blade.
        Shape blade = IconCanvas::Intersect(head, c.Box({0.62f, 0.2f}, {0.4f, 0.14f}));
        Solid(c, handle, Rgb(176, 118, 64));
        Solid(c, blade, Rgb(190, 196, 206));
    } else if (name == "MarkerCommon") {
        Solid(c, c.Circle({0.5f, 0.5f}, 0.38f), Rgb(255, 214, 90));
        // The stroke's round end stops at y = 0.62 and the dot begins at 0.66, so the exclamation
        // mark keeps a visible gap.
        c.Fill(c.Capsule({0.5f, 0.28f}, {0.5f, 0.56f}, 0.06f), kInk);
        c.Fill(c.Circle({0.5f, 0.72f}, 0.06f), kInk);
    } else if (name == "Star") {
        // The same star figure as "Level", which has a fixed colour of its own.
        Solid(c, c.Polygon(Star({0.5f, 0.54f}, 0.44f, 0.2f, 5)), Rgb(255, 255, 255));
    } else if (name == "Tick") {
        // Both strokes share the point (0.4, 0.74), where their round ends form the corner, and
        // the union makes them one shape.
        Solid(c,
              IconCanvas::Union(c.Capsule({0.18f, 0.52f}, {0.4f, 0.74f}, 0.09f),
                                c.Capsule({0.4f, 0.74f}, {0.82f, 0.26f}, 0.09f)),
              Rgb(255, 255, 255));
    } else if (name == "Medal") {
        // A round medal on two ribbon tails; the tier's colour tints it.
        for (float side : {-1.0f, 1.0f})
            Solid(c,
                  c.Polygon({{0.5f + side * 0.06f, 0.6f},
                             {0.5f + side * 0.3f, 0.62f},
                             {0.5f + side * 0.34f, 0.97f},
                             {0.5f + side * 0.22f, 0.9f},
                             {0.5f + side * 0.12f, 0.98f}}),
                  Rgb(200, 200, 205));
        // Painted after the tails: they start at y = 0.6 while the disc reaches down to 0.88, so
        // their upper ends disappear behind it.
        Solid(c, c.Circle({0.5f, 0.46f}, 0.42f), Rgb(255, 255, 255));
        c.Fill(IconCanvas::Subtract(c.Circle({0.5f, 0.46f}, 0.36f), c.Circle({0.5f, 0.46f}, 0.33f)),
               Rgb(150, 150, 155));
        c.Fill(c.Circle({0.36f, 0.3f}, 0.06f), kShine);
    } else if (name == "Unknown") {
        // IconAtlas::Find falls back to this icon for names it doesn't hold, so the name has to
        // stay as it is in kSymbols.
        Solid(c, c.Box({0.5f, 0.5f}, {0.34f, 0.34f}, 0.08f), Rgb(200, 60, 200));
        c.Fill(c.Circle({0.5f, 0.72f}, 0.05f), Rgb(255, 255, 255));
        c.Fill(c.Capsule({0.5f, 0.3f}, {0.5f, 0.56f}, 0.05f), Rgb(255, 255, 255));
    }
}

}  // namespace

std::array<std::string_view, IconPainter::kResourceCount + IconPainter::kSymbols.size()>
IconPainter::AllNames() {
    std::array<std::string_view, kResourceCount + kSymbols.size()> all{};
    for (int i = 0; i < kResourceCount; ++i)
        all[static_cast<std::size_t>(i)] = ResourceNames()[static_cast<std::size_t>(i)];
    // Symbols follow directly after the resources: with 23 resource types, "Heart" is at index 23.
    for (std::size_t i = 0; i < kSymbols.size(); ++i) all[kResourceCount + i] = kSymbols[i];
    return all;
}

// Names must match exactly, case included, and resources are tried before symbols. A size below 1
// still gives a canvas of one pixel.
std::optional<IconCanvas> IconPainter::Paint(std::string_view name, int size) {
    IconCanvas canvas(size);
    const auto& names = ResourceNames();
    for (int i = 0; i < kResourceCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) {
            // The cast relies on the names standing in the order of the enum's values, counted
            // from zero. If the two drift apart, a name gets another resource's picture.
            PaintResource(canvas, static_cast<economy::ResourceType>(i));
            return canvas;
        }
    }
    for (std::string_view symbol : kSymbols) {
        if (symbol == name) {
            PaintSymbol(canvas, name);
            return canvas;
        }
    }
    // An empty result lets IconAtlas::Paint go on to its next painter; a blank canvas would stop
    // the search there.
    return std::nullopt;
}

}  // namespace zorvic::client
