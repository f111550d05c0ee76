/*
 * Turns an icon name into a small picture built from filled and outlined shapes, in coordinates
 * that run from 0 to 1 with y down. Paint tries the names that stand alone first, then the class
 * marks, the tools and last the equipment, and returns nothing for a name it can't match. Each
 * painter adds layers to the canvas it is handed, so the order of its calls decides what covers
 * what. The type and class tables feed both the list of names and the parsing.
 */
#include "client/ItemIconPainter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "client/IconStyle.h"

namespace zorvic::client {

namespace {

using glm::vec2;
using glm::vec4;
using Shape = IconCanvas::Shape;
using namespace icon_style;

// Also the accent of class "None", so a plain item's coloured parts come out as metal.
constexpr vec4 kItemSteel = Rgb(196, 204, 216);
constexpr vec4 kItemLeather = Rgb(140, 92, 52);
constexpr vec4 kWood = Rgb(150, 100, 56);
constexpr vec4 kGold = Rgb(240, 196, 60);

// The order matters: Paint switches on the index into this table, so a type moved here must move
// there too. No entry is the start of another, so the first prefix match is the right one.
constexpr std::array<std::string_view, 6> kTypes = {"Sword", "Shield", "Helmet", "Armor", "Gloves", "Boots"};
constexpr std::array<std::string_view, 4> kClasses = {"None", "Fire", "Poison", "Electro"};

// The element's colour: the metal of a plain item, a hue for the others.
vec4 ClassColor(std::string_view itemClass) {
    if (itemClass == "Fire") return Rgb(255, 120, 40);
    if (itemClass == "Poison") return Rgb(110, 210, 70);
    if (itemClass == "Electro") return Rgb(90, 170, 255);
    return kItemSteel;
}

// The element's mark in the lower right corner.
// The class's glyph about `at`; `scale` 1 is the small mark in an item's corner.
void Emblem(IconCanvas& c, std::string_view itemClass, vec2 at = {0.8f, 0.8f}, float scale = 1.0f) {
    // Maps an offset from the glyph's middle to the canvas. With `at` (0.5, 0.52) and scale 2.4,
    // the flame's tip (0.02, -0.2) lands on (0.548, 0.04).
    const auto p = [&](float x, float y) { return at + scale * vec2(x, y); };
    if (itemClass == "Fire") {
        // Circle and tip are joined before painting, so one outline runs round the whole flame
        // with no line between the parts. The outline width is scaled too, to keep its proportion
        // in the large mark.
        Shape flame = IconCanvas::Union(c.Circle(p(0, 0.04f), 0.1f * scale),
                                        c.Polygon({p(-0.09f, 0.02f), p(0.02f, -0.2f), p(0.09f, 0.02f)}));
        Solid(c, flame, Rgb(255, 110, 30), 0.03f * scale);
        c.Fill(c.Circle(p(0, 0.06f), 0.05f * scale), Rgb(255, 220, 80));
    } else if (itemClass == "Poison") {
        Shape drop = IconCanvas::Union(c.Circle(p(0, 0.05f), 0.1f * scale),
                                       c.Polygon({p(-0.085f, 0.0f), p(0, -0.18f), p(0.085f, 0.0f)}));
        Solid(c, drop, Rgb(100, 200, 60), 0.03f * scale);
        c.Fill(c.Circle(p(-0.03f, 0.03f), 0.025f * scale), kShine);
    } else if (itemClass == "Electro") {
        Solid(c,
              c.Polygon({p(0.02f, -0.18f), p(-0.1f, 0.03f), p(-0.01f, 0.03f), p(-0.04f, 0.18f), p(0.1f, -0.04f),
                         p(0.01f, -0.04f)}),
              Rgb(255, 230, 70), 0.03f * scale);
    }
}

void Sword(IconCanvas& c, vec4 accent) {
    // Point top right, grip bottom left.
    Solid(c, c.Polygon({{0.84f, 0.14f}, {0.78f, 0.3f}, {0.4f, 0.68f}, {0.32f, 0.6f}, {0.7f, 0.22f}}),
          Lighter(accent, 0.35f));
    // A bright ridge from the tip to the guard, just to the upper left of the blade's middle line.
    c.Fill(c.Polygon({{0.84f, 0.14f}, {0.74f, 0.26f}, {0.37f, 0.64f}, {0.35f, 0.62f}, {0.72f, 0.24f}}),
           Lighter(accent, 0.75f));
    // The guard lies at right angles to the blade and covers its foot; the grip then starts at the
    // guard's middle, (0.33, 0.67).
    Solid(c, c.Capsule({0.22f, 0.56f}, {0.44f, 0.78f}, 0.045f), kGold);
    Solid(c, c.Capsule({0.33f, 0.67f}, {0.18f, 0.82f}, 0.04f), kItemLeather);
    Solid(c, c.Circle({0.15f, 0.85f}, 0.055f), kGold);
}

void ShieldIcon(IconCanvas& c, vec4 accent) {
    Shape shield = c.Polygon({{0.18f, 0.16f}, {0.82f, 0.16f}, {0.8f, 0.5f}, {0.5f, 0.88f}, {0.2f, 0.5f}});
    Solid(c, shield, kItemSteel);
    // The same five-cornered form drawn smaller, so a steel rim stays visible around the class
    // colour.
    c.Fill(c.Polygon({{0.26f, 0.22f}, {0.74f, 0.22f}, {0.72f, 0.49f}, {0.5f, 0.78f}, {0.28f, 0.49f}}), accent,
           0.25f);
    Solid(c, c.Circle({0.5f, 0.44f}, 0.09f), kGold, 0.03f);
}

void Helmet(IconCanvas& c, vec4 accent) {
    // The box cuts the circle down to a dome. The brim is joined to it before Solid, so the two
    // share one outline.
    Shape dome = IconCanvas::Intersect(c.Circle({0.5f, 0.56f}, 0.34f), c.Box({0.5f, 0.42f}, {0.4f, 0.28f}));
    Solid(c, IconCanvas::Union(dome, c.Box({0.5f, 0.66f}, {0.36f, 0.07f}, 0.03f)), kItemSteel);
    c.Fill(c.Box({0.5f, 0.52f}, {0.2f, 0.035f}, 0.02f), kInk);
    Solid(c, c.Capsule({0.5f, 0.2f}, {0.5f, 0.34f}, 0.05f), accent, 0.03f);
    c.Fill(c.Capsule({0.34f, 0.36f}, {0.42f, 0.3f}, 0.025f), kShine);
}

void Armor(IconCanvas& c, vec4 accent) {
    // The dip to (0.5, 0.28) between the shoulders makes the neck opening.
    Shape plate = c.Polygon({{0.22f, 0.18f},
                             {0.4f, 0.18f},
                             {0.5f, 0.28f},
                             {0.6f, 0.18f},
                             {0.78f, 0.18f},
                             {0.86f, 0.36f},
                             {0.74f, 0.42f},
                             {0.72f, 0.84f},
                             {0.28f, 0.84f},
                             {0.26f, 0.42f},
                             {0.14f, 0.36f}});
    Solid(c, plate, kItemSteel);
    c.Fill(c.Polygon({{0.34f, 0.36f}, {0.66f, 0.36f}, {0.62f, 0.76f}, {0.38f, 0.76f}}), accent, 0.25f);
    c.Fill(c.Box({0.5f, 0.6f}, {0.14f, 0.02f}), Darker(accent, 0.35f));
}

void Gloves(IconCanvas& c, vec4 accent) {
    Shape hand = c.Box({0.48f, 0.5f}, {0.2f, 0.18f}, 0.06f);
    for (int i = 0; i < 4; ++i) {
        // Four fingers at x 0.33, 0.43, 0.53 and 0.63. Their tips end at y 0.19, 0.17, 0.17 and
        // 0.19, so the middle two are the longer ones.
        const float x = 0.33f + 0.1f * static_cast<float>(i);
        hand =
            IconCanvas::Union(hand, c.Capsule({x, 0.36f}, {x, 0.16f + 0.02f * std::abs(1.5f - i)}, 0.045f));
    }
    hand = IconCanvas::Union(hand, c.Capsule({0.66f, 0.52f}, {0.8f, 0.38f}, 0.05f));
    Solid(c, hand, kItemLeather);
    // The cuff comes last, to lie over the wrist, and is the one part in the class colour.
    Solid(c, c.Box({0.48f, 0.76f}, {0.22f, 0.09f}, 0.03f), accent);
}

void Boots(IconCanvas& c, vec4 accent) {
    // The foot's middle is to the right of the shaft's, so the toe points right.
    Shape boot = IconCanvas::Union(c.Box({0.42f, 0.44f}, {0.16f, 0.3f}, 0.04f),
                                   c.Box({0.54f, 0.72f}, {0.3f, 0.1f}, 0.08f));
    Solid(c, boot, kItemLeather);
    c.Fill(c.Box({0.55f, 0.82f}, {0.3f, 0.025f}), Darker(kItemLeather, 0.4f));
    Solid(c, c.Box({0.42f, 0.2f}, {0.19f, 0.07f}, 0.03f), accent);
}

void Ring(IconCanvas& c) {
    // Taking the smaller circle out of the larger leaves a real hole, with the canvas untouched
    // inside the band. The gem is painted afterwards, over the band's top.
    Solid(c, IconCanvas::Subtract(c.Circle({0.5f, 0.58f}, 0.3f), c.Circle({0.5f, 0.58f}, 0.2f)), kGold);
    Solid(c, c.Polygon({{0.38f, 0.3f}, {0.44f, 0.18f}, {0.56f, 0.18f}, {0.62f, 0.3f}, {0.5f, 0.4f}}),
          Rgb(120, 220, 255));
    c.Fill(c.Circle({0.46f, 0.24f}, 0.025f), kShine);
}

void ChestIcon(IconCanvas& c) {
    Solid(c, c.Box({0.5f, 0.62f}, {0.36f, 0.2f}, 0.03f), kWood);
    Solid(c, c.Box({0.5f, 0.34f}, {0.36f, 0.1f}, 0.08f), Lighter(kWood, 0.15f));
    // The gold band goes on after body and lid to hide the seam between them, and the lock goes on
    // top of the band.
    c.Fill(c.Box({0.5f, 0.48f}, {0.36f, 0.03f}), kGold);
    Solid(c, c.Box({0.5f, 0.5f}, {0.06f, 0.08f}, 0.02f), kGold, 0.03f);
}

void RandomItem(IconCanvas& c) {
    Solid(c, c.Box({0.5f, 0.5f}, {0.34f, 0.34f}, 0.08f), Rgb(120, 90, 200));
    Shape mark = IconCanvas::Subtract(c.Circle({0.5f, 0.38f}, 0.14f), c.Circle({0.5f, 0.38f}, 0.07f));
    // Biting the lower left out of the ring leaves the hook of a question mark; the capsule below
    // adds its stem and the last circle its dot.
    mark = IconCanvas::Subtract(mark, c.Box({0.4f, 0.44f}, {0.1f, 0.06f}));
    c.Fill(IconCanvas::Union(mark, c.Capsule({0.52f, 0.5f}, {0.5f, 0.58f}, 0.035f)), Rgb(255, 255, 255));
    c.Fill(c.Circle({0.5f, 0.72f}, 0.045f), Rgb(255, 255, 255));
}

void Hatchet(IconCanvas& c, vec4 metal) {
    Solid(c, c.Capsule({0.3f, 0.86f}, {0.62f, 0.2f}, 0.05f), kWood);
    // The blade is painted after the handle, so it covers the handle's upper end.
    Solid(c, c.Polygon({{0.5f, 0.2f}, {0.8f, 0.12f}, {0.88f, 0.3f}, {0.8f, 0.48f}, {0.54f, 0.38f}}), metal);
    c.Fill(c.Capsule({0.82f, 0.18f}, {0.84f, 0.42f}, 0.02f), Lighter(metal, 0.6f));
}

void PickAxe(IconCanvas& c, vec4 metal) {
    Solid(c, c.Capsule({0.3f, 0.86f}, {0.6f, 0.28f}, 0.05f), kWood);
    // The first five corners run along the top from the left tip to the right one, and the last
    // three come back along the underside.
    Shape head = c.Polygon({{0.16f, 0.4f},
                            {0.36f, 0.2f},
                            {0.6f, 0.14f},
                            {0.84f, 0.2f},
                            {0.92f, 0.34f},
                            {0.76f, 0.28f},
                            {0.6f, 0.26f},
                            {0.4f, 0.3f}});
    Solid(c, head, metal);
    c.Fill(c.Capsule({0.42f, 0.22f}, {0.6f, 0.18f}, 0.015f), Lighter(metal, 0.6f));
}

// The main screen's bag button: a satchel with its flap and buckle.
void BagIcon(IconCanvas& c) {
    // The strap goes first, because the satchel's body and flap must cover its lower part.
    Solid(c, c.Capsule({0.34f, 0.34f}, {0.66f, 0.34f}, 0.05f), Darker(kItemLeather, 0.3f));
    Solid(c, c.Box({0.5f, 0.62f}, {0.32f, 0.24f}, 0.1f), kItemLeather);
    Solid(c, c.Box({0.5f, 0.48f}, {0.33f, 0.1f}, 0.06f), Lighter(kItemLeather, 0.25f));
    Solid(c, c.Box({0.5f, 0.57f}, {0.06f, 0.06f}, 0.02f), kGold, 0.03f);
}

// What a locked item view or slot shows: a padlock.
void Padlock(IconCanvas& c) {
    const vec4 shackle = Rgb(180, 186, 198);
    // The shackle is two legs and a crossbar, each with its own outline. The body is painted after
    // them and hides the legs' lower ends.
    Solid(c, c.Capsule({0.35f, 0.5f}, {0.35f, 0.32f}, 0.05f), shackle);
    Solid(c, c.Capsule({0.65f, 0.5f}, {0.65f, 0.32f}, 0.05f), shackle);
    Solid(c, c.Capsule({0.35f, 0.28f}, {0.65f, 0.28f}, 0.05f), shackle);
    Solid(c, c.Box({0.5f, 0.64f}, {0.26f, 0.2f}, 0.05f), kGold);
    c.Fill(c.Capsule({0.5f, 0.6f}, {0.5f, 0.7f}, 0.035f), Darker(kGold, 0.6f));
}

// The turning light behind the new-item pop-up: soft wedges from the middle.
void Rays(IconCanvas& c) {
    constexpr int kWedges = 12;
    for (int i = 0; i < kWedges; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kWedges;
        // Wedges start every 30 degrees and reach 7.5 degrees to each side, so 15 degrees of light
        // alternate with 15 of gap.
        const float half = std::numbers::pi_v<float> / kWedges * 0.5f;
        const vec2 center{0.5f, 0.5f};
        c.Fill(c.Polygon({center, center + 0.7f * vec2(std::cos(a - half), std::sin(a - half)),
                          center + 0.7f * vec2(std::cos(a + half), std::sin(a + half))}),
               vec4(1, 1, 1, 0.8f));
    }
    // Covers the middle, where the points of the wedges meet.
    c.Fill(c.Circle({0.5f, 0.5f}, 0.16f), vec4(1, 1, 1, 0.9f));
}

// The match is exact and case-sensitive, so "ItemSword" with no class after it is refused.
bool KnownClass(std::string_view itemClass) {
    return std::find(kClasses.begin(), kClasses.end(), itemClass) != kClasses.end();
}

// Reads the number after the prefix, and gives nothing unless the whole rest is a number from 1 to
// kToolTiers. "Hatchet7" gives 7, while "Hatchet", "Hatchet7x" and "Hatchet16" give nothing.
std::optional<int> TierOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    int tier = 0;
    const std::string_view rest = name.substr(prefix.size());
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), tier);
    // The error code catches a missing or overflowing number; the end pointer catches characters
    // left over after it.
    if (result.ec != std::errc() || result.ptr != rest.data() + rest.size()) return std::nullopt;
    if (tier < 1 || tier > ItemIconPainter::kToolTiers) return std::nullopt;
    return tier;
}

}  // namespace

const std::vector<std::string>& ItemIconPainter::Names() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. It holds 24 equipment names, 6 plain ones, 4 class marks and 30 tools, 64 in
    // all.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (std::string_view type : kTypes) {
            for (std::string_view itemClass : kClasses) {
                all.push_back("Item" + std::string(type) + std::string(itemClass));
            }
        }
        // These six must match the table in Paint; a name listed here without a painter there
        // would yield no icon.
        all.insert(all.end(), {"ItemRing", "ItemChest", "ItemRandom", "Rays", "Bag", "Locked"});
        for (std::string_view itemClass : kClasses) all.push_back("Class" + std::string(itemClass));
        for (const char* tool : {"Hatchet", "PickAxe"}) {
            for (int tier = 1; tier <= kToolTiers; ++tier) all.push_back(tool + std::to_string(tier));
        }
        return all;
    }();
    return names;
}

std::optional<IconCanvas> ItemIconPainter::Paint(std::string_view name, int size, glm::vec4 tierColor) {
    IconCanvas c(size);
    // The icons drawn alone, without a colour or a class.
    static constexpr std::pair<std::string_view, void (*)(IconCanvas&)> kPlain[] = {
        {"ItemRing", Ring}, {"ItemChest", ChestIcon}, {"ItemRandom", RandomItem},
        {"Rays", Rays},     {"Bag", BagIcon},         {"Locked", Padlock}};
    // These exact names must be tried before the "Item" branch: "ItemRing" has that prefix too,
    // but no equipment type matches it.
    for (const auto& [plain, paint] : kPlain) {
        if (name == plain) {
            paint(c);
            return c;
        }
    }
    if (name.starts_with("Class")) {
        const std::string_view itemClass = name.substr(5);
        if (!KnownClass(itemClass)) return std::nullopt;
        if (itemClass == "None") {
            // No element: a plain ring.
            c.Fill(c.Circle({0.5f, 0.5f}, 0.26f), Rgb(150, 150, 160));
            // The inner disc is painted dark rather than cut out, so the middle of this mark is
            // not see-through.
            c.Fill(c.Circle({0.5f, 0.5f}, 0.17f), Rgb(60, 60, 70));
        } else {
            Emblem(c, itemClass, {0.5f, 0.52f}, 2.4f);
        }
        return c;
    }
    // The tier only decides whether the name is valid. The look comes from tierColor, so the
    // caller has to pass the colour that belongs to the tier.
    if (TierOf(name, "Hatchet")) {
        Hatchet(c, tierColor);
        return c;
    }
    if (TierOf(name, "PickAxe")) {
        PickAxe(c, tierColor);
        return c;
    }
    if (!name.starts_with("Item")) return std::nullopt;
    for (std::size_t t = 0; t < kTypes.size(); ++t) {
        const std::string_view rest = name.substr(4);
        if (!rest.starts_with(kTypes[t])) continue;
        // For "ItemSwordFire", `rest` is "SwordFire" and what follows the type is "Fire".
        const std::string_view itemClass = rest.substr(kTypes[t].size());
        if (!KnownClass(itemClass)) return std::nullopt;
        const vec4 accent = ClassColor(itemClass);
        switch (t) {
            case 0:
                Sword(c, accent);
                break;
            case 1:
                ShieldIcon(c, accent);
                break;
            case 2:
                Helmet(c, accent);
                break;
            case 3:
                Armor(c, accent);
                break;
            case 4:
                Gloves(c, accent);
                break;
            // Boots, index 5. A type added to the table without its own case would be drawn as
            // boots.
            default:
                Boots(c, accent);
                break;
        }
        // Painted last so the mark lies over the item; class "None" matches no branch there and
        // adds nothing.
        Emblem(c, itemClass);
        return c;
    }
    return std::nullopt;
}

}  // namespace zorvic::client
