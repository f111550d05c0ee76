/*
 * Draws the stat icons from simple shapes on a square canvas. Paint checks the name against
 * kNames, makes the canvas and hands it to PaintStat, which picks the drawing by name and builds
 * it from the helpers above it. Positions and sizes are fractions of the canvas with y growing
 * downwards, so one drawing serves every size. Later shapes go over earlier ones, which makes the
 * order of calls part of the picture. A new icon needs both an entry in kNames and a branch in
 * PaintStat.
 */
#include "client/StatIconPainter.h"

#include <vector>

#include "client/IconStyle.h"

namespace zorvic::client {

namespace {

using glm::vec2;
using glm::vec4;
using Shape = IconCanvas::Shape;
using namespace icon_style;

constexpr vec4 kStatLight = Rgb(250, 248, 240);
// Shared by the swords, shields, tools and the mallet, so a change here recolours them all.
constexpr vec4 kStatSteel = Rgb(222, 228, 236);

void Sword(IconCanvas& c, vec2 tip, vec2 hilt, float width) {
    // Every part is placed from the blade's direction and its normal, so the sword can point
    // anywhere. The tip and hilt must differ, as a zero vector has no direction.
    const vec2 along = glm::normalize(hilt - tip), across(-along.y, along.x);
    Shape blade = c.Polygon({tip, hilt + across * width, hilt - across * width});
    Shape guard = c.Capsule(hilt + across * width * 2.4f, hilt - across * width * 2.4f, width * 0.55f);
    // The grip runs on past the hilt by 3.2 widths. For StatAttack (hilt at 0.66, width 0.07) that
    // is 0.224 along the diagonal, ending near (0.82, 0.82).
    Shape grip = c.Capsule(hilt, hilt + along * width * 3.2f, width * 0.5f);
    Solid(c, IconCanvas::Union(blade, IconCanvas::Union(guard, grip)), kStatSteel);
}

// Small pieces several icons share.
Shape HeartShape(IconCanvas& c, vec2 at, float scale) {
    // Two circles make the lobes and a triangle the point. The shape is returned unpainted so the
    // caller chooses the colour; at scale 1 it reaches 0.33 to each side, 0.28 up and 0.34 down.
    return IconCanvas::Union(IconCanvas::Union(c.Circle(at + vec2(-0.15f, -0.1f) * scale, 0.18f * scale),
                                               c.Circle(at + vec2(0.15f, -0.1f) * scale, 0.18f * scale)),
                             c.Polygon({at + vec2(-0.31f, -0.03f) * scale, at + vec2(0.31f, -0.03f) * scale,
                                        at + vec2(0, 0.34f) * scale}));
}

Shape ShieldShape(IconCanvas& c, vec2 at, float scale) {
    std::vector<vec2> corners = {{0, -0.38f}, {0.32f, -0.26f}, {0.28f, 0.06f},
                                 {0, 0.38f},  {-0.28f, 0.06f}, {-0.32f, -0.26f}};
    // The corners are listed around the origin and scaled before they are moved, so the shield
    // grows about its centre.
    for (vec2& corner : corners) corner = at + corner * scale;
    return c.Polygon(corners);
}

Shape DropShape(IconCanvas& c, vec2 at, float scale) {
    // The triangle's base corners, 0.22 out at height 0.02, lie just inside the circle, which is
    // about 0.226 wide there, so the sides run into the round part without a step.
    return IconCanvas::Union(c.Circle(at + vec2(0, 0.1f) * scale, 0.24f * scale),
                             c.Polygon({at + vec2(0, -0.4f) * scale, at + vec2(0.22f, 0.02f) * scale,
                                        at + vec2(-0.22f, 0.02f) * scale}));
}

// A badge in a corner: a small arrow up or down, a plus, a die for chances.
void ArrowBadge(IconCanvas& c, vec2 at, bool up, vec4 color) {
    // The shaft's centre is half a tip length on the other side of the base. For up, the head
    // spans -0.16 to 0 and the shaft -0.01 to 0.17; the 0.01 of overlap joins them.
    const float tip = up ? -0.16f : 0.16f;
    Solid(c,
          IconCanvas::Union(c.Polygon({at + vec2(0, tip), at + vec2(0.13f, 0), at + vec2(-0.13f, 0)}),
                            c.Box(at - vec2(0, tip * 0.5f), {0.05f, 0.09f})),
          color, 0.035f);
}

void PlusBadge(IconCanvas& c, vec2 at, vec4 color) {
    // The bars are joined first, so the cross is painted as one shape and not as two crossing
    // ones.
    Solid(c, IconCanvas::Union(c.Box(at, {0.05f, 0.14f}, 0.02f), c.Box(at, {0.14f, 0.05f}, 0.02f)), color,
          0.035f);
}

void DieBadge(IconCanvas& c, vec2 at) {
    Solid(c, c.Box(at, {0.15f, 0.15f}, 0.04f), kStatLight, 0.035f);
    // Three pips on a diagonal. The outer ones reach 0.07 + 0.028 = 0.098 from the centre, well
    // within the die's 0.15.
    for (vec2 pip : {vec2(-0.07f, -0.07f), vec2(0, 0), vec2(0.07f, 0.07f)})
        c.Fill(c.Circle(at + pip, 0.028f), kInk);
}

void Pickaxe(IconCanvas& c, vec2 grip, vec2 head, vec4 metal) {
    // Grip and head must differ, or the direction is undefined.
    const vec2 along = glm::normalize(head - grip), across(-along.y, along.x);
    Solid(c, c.Capsule(grip, head, 0.045f), Rgb(190, 140, 90));
    // The six corners go round the outline in order. The points lie 0.3 out to each side but only
    // 0.02 forward, against 0.08 in the middle, so the head bends back towards the grip.
    Shape blade = c.Polygon({head + across * 0.3f + along * 0.02f, head + along * 0.08f + across * 0.04f,
                             head + along * 0.08f - across * 0.04f, head - across * 0.3f + along * 0.02f,
                             head - across * 0.04f - along * 0.04f, head + across * 0.04f - along * 0.04f});
    Solid(c, blade, metal);
}

void Axe(IconCanvas& c, vec2 grip, vec2 head, vec4 metal) {
    const vec2 along = glm::normalize(head - grip), across(-along.y, along.x);
    Solid(c, c.Capsule(grip, head + along * 0.04f, 0.045f), Rgb(190, 140, 90));
    // The blade sits on one side only, that of across; swapping grip and head would turn it over.
    // It widens from 0.16 at the handle to 0.28 at the cutting edge.
    Shape blade = c.Polygon({head + across * 0.02f + along * 0.06f, head + across * 0.26f + along * 0.14f,
                             head + across * 0.3f - along * 0.14f, head + across * 0.02f - along * 0.1f});
    Solid(c, blade, metal);
}

void Log(IconCanvas& c, vec2 at, float scale) {
    const vec4 bark = Rgb(176, 120, 70);
    Solid(c, c.Box(at, vec2(0.3f, 0.15f) * scale, 0.07f * scale), bark);
    // The cut end is as tall as the trunk and centred on its right end, so the log reaches 0.45 to
    // the right but only 0.3 to the left. Callers place it left of the middle for that: at x 0.4
    // and scale 1.1 it spans 0.07 to 0.895.
    Solid(c, c.Circle(at + vec2(0.3f, 0) * scale, 0.15f * scale), Rgb(236, 200, 140));
    c.Fill(c.Circle(at + vec2(0.3f, 0) * scale, 0.06f * scale), Darker(Rgb(236, 200, 140), 0.25f));
}

void Rock(IconCanvas& c, vec2 at, float scale) {
    std::vector<vec2> corners = {{-0.32f, 0.16f}, {-0.24f, -0.1f}, {-0.04f, -0.24f}, {0.2f, -0.18f},
                                 {0.34f, 0.04f},  {0.24f, 0.22f},  {-0.2f, 0.24f}};
    // As with the shield, scaling comes before moving; the highlight below uses the same rule and
    // so stays on the same face at any scale.
    for (vec2& corner : corners) corner = at + corner * scale;
    Solid(c, c.Polygon(corners), Rgb(196, 200, 206));
    c.Fill(c.Polygon({at + vec2(-0.04f, -0.2f) * scale, at + vec2(0.18f, -0.14f) * scale,
                      at + vec2(0.04f, 0.02f) * scale}),
           kShine);
}

void CoinMark(IconCanvas& c, vec2 at, float radius) {
    const vec4 gold = Rgb(255, 206, 64);
    Solid(c, c.Circle(at, radius), gold);
    // Taking the smaller circle from the larger leaves a thin ring inside the rim: for a radius of
    // 0.26 it lies between 0.143 and 0.182.
    c.Fill(IconCanvas::Subtract(c.Circle(at, radius * 0.7f), c.Circle(at, radius * 0.55f)),
           Darker(gold, 0.22f));
}

void Clover(IconCanvas& c, vec2 at, float scale, vec4 leaf) {
    // The top leaf starts the union and the loop adds the other three. Neighbouring centres are
    // about 0.23 apart and the radius is 0.15, so the leaves overlap.
    Shape leaves = c.Circle(at + vec2(0, -0.16f) * scale, 0.15f * scale);
    for (vec2 d : {vec2(0.16f, 0), vec2(0, 0.16f), vec2(-0.16f, 0)})
        leaves = IconCanvas::Union(leaves, c.Circle(at + d * scale, 0.15f * scale));
    // At scale 1.2 the stem ends 0.48 below the centre, which is why StatLuck puts the clover
    // above the middle.
    Solid(c, IconCanvas::Union(leaves, c.Capsule(at, at + vec2(0.12f, 0.4f) * scale, 0.035f * scale)), leaf);
}

// Names are compared whole, so the order of the branches does not matter, and a name without a
// branch paints nothing. Badges carry a shared meaning: an arrow down for drops, an arrow up for
// income, a plus for amounts per hit or added, a die for chances. Keep to it when adding icons.
void PaintStat(IconCanvas& c, std::string_view name) {
    if (name == "StatAttack") {
        Sword(c, {0.2f, 0.2f}, {0.66f, 0.66f}, 0.07f);
    } else if (name == "StatHealth") {
        // The same numbers as HeartShape at (0.5, 0.5) and scale 1 (0.5 - 0.15 = 0.35), written
        // out here, so a change to that helper does not reach this icon.
        Shape heart = IconCanvas::Union(
            IconCanvas::Union(c.Circle({0.35f, 0.4f}, 0.18f), c.Circle({0.65f, 0.4f}, 0.18f)),
            c.Polygon({{0.19f, 0.47f}, {0.81f, 0.47f}, {0.5f, 0.84f}}));
        Solid(c, heart, kStatLight);
    } else if (name == "StatSpeed") {
        // Two chevrons: forward, fast.
        for (float x : {0.2f, 0.46f})
            Solid(c,
                  c.Polygon({{x, 0.2f},
                             {x + 0.14f, 0.2f},
                             {x + 0.34f, 0.5f},
                             {x + 0.14f, 0.8f},
                             {x, 0.8f},
                             {x + 0.2f, 0.5f}}),
                  kStatLight);
    } else if (name == "StatAttackSpeed") {
        // A lightning bolt. The outline has inward corners, so the points must stay in order
        // around it.
        Solid(c,
              c.Polygon({{0.58f, 0.1f},
                         {0.24f, 0.56f},
                         {0.46f, 0.56f},
                         {0.38f, 0.9f},
                         {0.76f, 0.42f},
                         {0.54f, 0.42f}}),
              kStatLight);
    } else if (name == "StatRegen") {
        // A cross of two equal bars, one turned a quarter from the other.
        Solid(c,
              IconCanvas::Union(c.Box({0.5f, 0.5f}, {0.13f, 0.36f}, 0.04f),
                                c.Box({0.5f, 0.5f}, {0.36f, 0.13f}, 0.04f)),
              kStatLight);
    } else if (name == "StatSplash") {
        Solid(c, c.Polygon(Star({0.5f, 0.5f}, 0.42f, 0.2f, 8)), kStatLight);
        c.Fill(c.Circle({0.5f, 0.5f}, 0.1f), Rgb(200, 120, 220));
    } else if (name == "StatCrit") {
        // A target with a hit in its centre.
        Solid(c, IconCanvas::Subtract(c.Circle({0.5f, 0.5f}, 0.38f), c.Circle({0.5f, 0.5f}, 0.26f)), kStatLight);
        Solid(c, c.Circle({0.5f, 0.5f}, 0.12f), kStatLight);
    } else if (name == "StatCritMult") {
        Solid(c, c.Polygon(Star({0.42f, 0.56f}, 0.34f, 0.13f, 4)), kStatLight);
        // Half the size of the first star in both of its radii, so the pair reads as one hit and
        // its echo.
        Solid(c, c.Polygon(Star({0.74f, 0.26f}, 0.17f, 0.065f, 4)), kStatLight);
    } else if (name == "StatLifeSteal") {
        // Equal to DropShape at (0.5, 0.5) and scale 1, but spelled out; edit both to keep the two
        // life steal icons alike.
        Shape drop = IconCanvas::Union(c.Circle({0.5f, 0.6f}, 0.24f),
                                       c.Polygon({{0.5f, 0.1f}, {0.72f, 0.52f}, {0.28f, 0.52f}}));
        Solid(c, drop, Rgb(240, 70, 80));
        c.Fill(c.Circle({0.42f, 0.58f}, 0.06f), kShine);
    } else if (name == "StatDefense") {
        // These are ShieldShape's corners around (0.5, 0.5) at scale 1, again as plain numbers.
        Shape shield = c.Polygon(
            {{0.5f, 0.12f}, {0.82f, 0.24f}, {0.78f, 0.56f}, {0.5f, 0.88f}, {0.22f, 0.56f}, {0.18f, 0.24f}});
        Solid(c, shield, kStatSteel);
        // A darker right half, set in from the edge by about 0.1, gives the shield a fold down the
        // middle.
        c.Fill(c.Polygon({{0.5f, 0.22f}, {0.72f, 0.3f}, {0.69f, 0.54f}, {0.5f, 0.77f}}),
               Darker(kStatSteel, 0.18f));
    } else if (name == "StatMineIncome") {
        // More every hour: an arrow rising over a bar.
        Solid(c, c.Box({0.5f, 0.82f}, {0.34f, 0.06f}, 0.03f), kStatLight);
        // The shaft runs from 0.39 to 0.71: it overlaps the head, whose base is at 0.42, and stops
        // short of the bar, whose top is at 0.76.
        Solid(c,
              IconCanvas::Union(c.Polygon({{0.5f, 0.1f}, {0.8f, 0.42f}, {0.2f, 0.42f}}),
                                c.Box({0.5f, 0.55f}, {0.12f, 0.16f})),
              kStatLight);
    } else if (name == "StatMineCapacity") {
        // A crate.
        Solid(c, c.Box({0.5f, 0.54f}, {0.34f, 0.3f}, 0.04f), Rgb(214, 160, 96));
        // As wide as the crate, so the band runs from edge to edge, while the diagonal brace below
        // stays inside.
        c.Fill(c.Box({0.5f, 0.34f}, {0.34f, 0.035f}), Darker(Rgb(214, 160, 96), 0.3f));
        c.Fill(c.Capsule({0.24f, 0.44f}, {0.76f, 0.78f}, 0.03f), Darker(Rgb(214, 160, 96), 0.3f));
    } else if (name == "StatBash") {
        // A mallet coming down, with the stars of the stun.
        Solid(c, c.Capsule({0.3f, 0.82f}, {0.56f, 0.42f}, 0.05f), Rgb(190, 140, 90));
        Solid(c, c.Polygon({{0.38f, 0.22f}, {0.58f, 0.1f}, {0.84f, 0.5f}, {0.64f, 0.62f}}), kStatSteel);
        Solid(c, c.Polygon(Star({0.24f, 0.3f}, 0.13f, 0.055f, 5)), Rgb(255, 220, 90), 0.035f);
    } else if (name == "StatCounterAttack") {
        // A sword and an arrow turning back at whoever struck.
        Sword(c, {0.74f, 0.2f}, {0.36f, 0.58f}, 0.06f);
        // A ring open at the top right, its end an arrow head.
        Solid(c,
              IconCanvas::Subtract(
                  IconCanvas::Subtract(c.Circle({0.4f, 0.4f}, 0.28f), c.Circle({0.4f, 0.4f}, 0.18f)),
                  c.Box({0.56f, 0.24f}, {0.18f, 0.18f})),
              kStatLight);
        // The head is centred on x 0.17, the middle of the ring's left side, which runs from 0.12
        // to 0.22.
        Solid(c, c.Polygon({{0.08f, 0.3f}, {0.26f, 0.3f}, {0.17f, 0.5f}}), kStatLight, 0.035f);
    } else if (name == "StatEvasion") {
        // A figure stepping aside, its trail left behind.
        for (int i = 0; i < 3; ++i) {
            // The lines shorten downwards (0.2, 0.16, then 0.12 long), leaving room for the leg
            // that reaches back to x 0.42.
            const float y = 0.34f + 0.14f * static_cast<float>(i);
            Solid(c, c.Capsule({0.14f, y}, {0.34f - 0.04f * static_cast<float>(i), y}, 0.03f), kStatLight, 0.03f);
        }
        Solid(c, c.Circle({0.6f, 0.24f}, 0.11f), kStatLight);
        // Body and legs meet at (0.54, 0.62) and are joined before painting, so no seam shows at
        // the hip.
        Solid(c,
              IconCanvas::Union(c.Capsule({0.6f, 0.38f}, {0.54f, 0.62f}, 0.08f),
                                IconCanvas::Union(c.Capsule({0.54f, 0.62f}, {0.42f, 0.86f}, 0.05f),
                                                  c.Capsule({0.54f, 0.62f}, {0.74f, 0.84f}, 0.05f))),
              kStatLight);
    } else if (name == "StatGoldDrop") {
        CoinMark(c, {0.44f, 0.42f}, 0.26f);
        ArrowBadge(c, {0.74f, 0.72f}, false, kStatLight);
    } else if (name == "StatGoldIncome") {
        CoinMark(c, {0.34f, 0.62f}, 0.2f);
        // The coins' centres are about 0.3 apart with radii of 0.2, so this second one partly
        // covers the first.
        CoinMark(c, {0.56f, 0.42f}, 0.2f);
        ArrowBadge(c, {0.76f, 0.72f}, true, kStatLight);
    } else if (name == "StatHealthPerKill") {
        Solid(c, HeartShape(c, {0.42f, 0.46f}, 1.1f), kStatLight);
        Sword(c, {0.92f, 0.56f}, {0.66f, 0.82f}, 0.045f);
    } else if (name == "StatHealthPerMine") {
        Solid(c, HeartShape(c, {0.42f, 0.46f}, 1.1f), kStatLight);
        Pickaxe(c, {0.56f, 0.9f}, {0.78f, 0.62f}, kStatSteel);
    } else if (name == "StatLifeSteelChance") {
        Solid(c, DropShape(c, {0.42f, 0.46f}, 1.0f), Rgb(240, 70, 80));
        c.Fill(c.Circle({0.35f, 0.52f}, 0.05f), kShine);
        DieBadge(c, {0.74f, 0.74f});
    } else if (name == "StatLuck") {
        Clover(c, {0.48f, 0.44f}, 1.2f, Rgb(150, 230, 110));
    } else if (name == "StatMeleeResistance") {
        Solid(c, ShieldShape(c, {0.46f, 0.5f}, 1.0f), kStatSteel);
        Sword(c, {0.3f, 0.3f}, {0.6f, 0.62f}, 0.05f);
    } else if (name == "StatRangeResistance") {
        Solid(c, ShieldShape(c, {0.46f, 0.5f}, 1.0f), kStatSteel);
        // An arrow stopped by it.
        Solid(c,
              IconCanvas::Union(c.Capsule({0.86f, 0.14f}, {0.46f, 0.54f}, 0.025f),
                                c.Polygon({{0.42f, 0.58f}, {0.44f, 0.44f}, {0.56f, 0.56f}})),
              Rgb(200, 160, 110), 0.035f);
    } else if (name == "StatMineAddIncome") {
        Solid(c, c.Box({0.42f, 0.82f}, {0.3f, 0.06f}, 0.03f), kStatLight);
        // The arrow of StatMineIncome, slightly smaller and moved 0.08 to the left so that the
        // plus has room at the upper right.
        Solid(c,
              IconCanvas::Union(c.Polygon({{0.42f, 0.14f}, {0.68f, 0.42f}, {0.16f, 0.42f}}),
                                c.Box({0.42f, 0.56f}, {0.1f, 0.15f})),
              kStatLight);
        PlusBadge(c, {0.78f, 0.3f}, kStatLight);
    } else if (name == "StatReturnDamage") {
        // A spiked shield: what hits it hurts.
        Shape spikes = c.Polygon(Star({0.5f, 0.5f}, 0.46f, 0.3f, 10));
        Solid(c, spikes, Rgb(240, 150, 120));
        // Painted after the spikes: at scale 0.85 the shield reaches about 0.32 up and down, so
        // the tips still stand out around it.
        Solid(c, ShieldShape(c, {0.5f, 0.5f}, 0.85f), kStatSteel);
    } else if (name == "StatSplashChance") {
        Solid(c, c.Polygon(Star({0.42f, 0.42f}, 0.34f, 0.16f, 8)), kStatLight);
        c.Fill(c.Circle({0.42f, 0.42f}, 0.08f), Rgb(200, 120, 220));
        DieBadge(c, {0.74f, 0.74f});
    } else if (name == "StatStoneDamage") {
        Pickaxe(c, {0.22f, 0.84f}, {0.62f, 0.36f}, kStatSteel);
    } else if (name == "StatStoneDrop") {
        Rock(c, {0.44f, 0.44f}, 1.2f);
        ArrowBadge(c, {0.76f, 0.74f}, false, kStatLight);
    } else if (name == "StatStonePerHit") {
        Rock(c, {0.44f, 0.48f}, 1.2f);
        PlusBadge(c, {0.76f, 0.24f}, kStatLight);
    } else if (name == "StatStrongHit") {
        // A burst with a fist-sized heart: the heavy blow.
        Solid(c, c.Polygon(Star({0.5f, 0.5f}, 0.44f, 0.24f, 9)), Rgb(255, 214, 100));
        Solid(c, c.Polygon(Star({0.5f, 0.5f}, 0.22f, 0.11f, 9, 0.3f)), kStatLight, 0.03f);
    } else if (name == "StatWoodDamage") {
        Axe(c, {0.22f, 0.84f}, {0.6f, 0.3f}, kStatSteel);
    } else if (name == "StatWoodDrop") {
        Log(c, {0.4f, 0.44f}, 1.1f);
        ArrowBadge(c, {0.76f, 0.74f}, false, kStatLight);
    } else if (name == "StatWoodPerHit") {
        Log(c, {0.4f, 0.5f}, 1.1f);
        PlusBadge(c, {0.76f, 0.24f}, kStatLight);
    }
}

}  // namespace

// An unknown name gives nullopt, so callers can tell it from a painted icon. A name listed in
// kNames but absent from PaintStat would give a canvas with nothing drawn on it.
std::optional<IconCanvas> StatIconPainter::Paint(std::string_view name, int size) {
    for (std::string_view known : kNames) {
        if (known == name) {
            IconCanvas canvas(size);
            PaintStat(canvas, name);
            return canvas;
        }
    }
    return std::nullopt;
}

}  // namespace zorvic::client
