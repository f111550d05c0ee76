#include "client/StatIconPainter.h"

#include "client/IconStyle.h"

namespace zorvic::client {

namespace {

using glm::vec2;
using glm::vec4;
using Shape = IconCanvas::Shape;
using namespace icon_style;

constexpr vec4 kLight = Rgb(250, 248, 240);
constexpr vec4 kSteel = Rgb(222, 228, 236);

void Sword(IconCanvas& c, vec2 tip, vec2 hilt, float width) {
    const vec2 along = glm::normalize(hilt - tip), across(-along.y, along.x);
    Shape blade = c.Polygon({tip, hilt + across * width, hilt - across * width});
    Shape guard = c.Capsule(hilt + across * width * 2.4f, hilt - across * width * 2.4f, width * 0.55f);
    Shape grip = c.Capsule(hilt, hilt + along * width * 3.2f, width * 0.5f);
    Solid(c, IconCanvas::Union(blade, IconCanvas::Union(guard, grip)), kSteel);
}

void PaintStat(IconCanvas& c, std::string_view name) {
    if (name == "StatAttack") {
        Sword(c, {0.2f, 0.2f}, {0.66f, 0.66f}, 0.07f);
    } else if (name == "StatHealth") {
        Shape heart = IconCanvas::Union(
            IconCanvas::Union(c.Circle({0.35f, 0.4f}, 0.18f), c.Circle({0.65f, 0.4f}, 0.18f)),
            c.Polygon({{0.19f, 0.47f}, {0.81f, 0.47f}, {0.5f, 0.84f}}));
        Solid(c, heart, kLight);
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
                  kLight);
    } else if (name == "StatAttackSpeed") {
        Solid(c,
              c.Polygon({{0.58f, 0.1f},
                         {0.24f, 0.56f},
                         {0.46f, 0.56f},
                         {0.38f, 0.9f},
                         {0.76f, 0.42f},
                         {0.54f, 0.42f}}),
              kLight);
    } else if (name == "StatRegen") {
        Solid(c,
              IconCanvas::Union(c.Box({0.5f, 0.5f}, {0.13f, 0.36f}, 0.04f),
                                c.Box({0.5f, 0.5f}, {0.36f, 0.13f}, 0.04f)),
              kLight);
    } else if (name == "StatSplash") {
        Solid(c, c.Polygon(Star({0.5f, 0.5f}, 0.42f, 0.2f, 8)), kLight);
        c.Fill(c.Circle({0.5f, 0.5f}, 0.1f), Rgb(200, 120, 220));
    } else if (name == "StatCrit") {
        // A target with a hit in its centre.
        Solid(c, IconCanvas::Subtract(c.Circle({0.5f, 0.5f}, 0.38f), c.Circle({0.5f, 0.5f}, 0.26f)), kLight);
        Solid(c, c.Circle({0.5f, 0.5f}, 0.12f), kLight);
    } else if (name == "StatCritMult") {
        Solid(c, c.Polygon(Star({0.42f, 0.56f}, 0.34f, 0.13f, 4)), kLight);
        Solid(c, c.Polygon(Star({0.74f, 0.26f}, 0.17f, 0.065f, 4)), kLight);
    } else if (name == "StatLifeSteal") {
        Shape drop = IconCanvas::Union(c.Circle({0.5f, 0.6f}, 0.24f),
                                       c.Polygon({{0.5f, 0.1f}, {0.72f, 0.52f}, {0.28f, 0.52f}}));
        Solid(c, drop, Rgb(240, 70, 80));
        c.Fill(c.Circle({0.42f, 0.58f}, 0.06f), kShine);
    } else if (name == "StatDefense") {
        Shape shield = c.Polygon(
            {{0.5f, 0.12f}, {0.82f, 0.24f}, {0.78f, 0.56f}, {0.5f, 0.88f}, {0.22f, 0.56f}, {0.18f, 0.24f}});
        Solid(c, shield, kSteel);
        c.Fill(c.Polygon({{0.5f, 0.22f}, {0.72f, 0.3f}, {0.69f, 0.54f}, {0.5f, 0.77f}}),
               Darker(kSteel, 0.18f));
    } else if (name == "StatMineIncome") {
        // More every hour: an arrow rising over a bar.
        Solid(c, c.Box({0.5f, 0.82f}, {0.34f, 0.06f}, 0.03f), kLight);
        Solid(c,
              IconCanvas::Union(c.Polygon({{0.5f, 0.1f}, {0.8f, 0.42f}, {0.2f, 0.42f}}),
                                c.Box({0.5f, 0.55f}, {0.12f, 0.16f})),
              kLight);
    } else if (name == "StatMineCapacity") {
        // A crate.
        Solid(c, c.Box({0.5f, 0.54f}, {0.34f, 0.3f}, 0.04f), Rgb(214, 160, 96));
        c.Fill(c.Box({0.5f, 0.34f}, {0.34f, 0.035f}), Darker(Rgb(214, 160, 96), 0.3f));
        c.Fill(c.Capsule({0.24f, 0.44f}, {0.76f, 0.78f}, 0.03f), Darker(Rgb(214, 160, 96), 0.3f));
    }
}

}  // namespace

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
