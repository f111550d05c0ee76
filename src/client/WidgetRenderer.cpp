/*
 * Draws the game's canvases into an ImGui draw list, once per call of Draw. Place first sorts the
 * canvases, lays each out through WidgetLayout into one list and nudges world views off reserved
 * boxes; DrawPlaced then walks that list in order, so world canvases end up beneath screen ones.
 * The list is left with the caller, so pointer tests can use the same matrices as the picture.
 * WidgetInput is only read here, for hover, press and focus. Shapes are given as fractions of a
 * placement's rectangle, y up, and become screen points late, through its matrix. Text and run
 * buffers are reused between widgets to spare allocations.
 */
#include "client/WidgetRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

#include "client/FontSet.h"
#include "client/IconAtlas.h"
#include "client/WidgetTheme.h"
#include "platform/base/Math.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace zorvic::client {

namespace {

using glm::vec2;
using platform::WidgetKind;

using platform::kPi;

ImU32 U32(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
}
glm::vec4 Vec(platform::Color c) {
    return {c.r, c.g, c.b, c.a};
}
ImVec2 Im(vec2 v) {
    return ImVec2(v.x, v.y);
}
ImTextureID Texture(unsigned id) {
    // ImTextureID is used as a pointer type, so the GL texture name is widened to pointer size
    // before the cast.
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id));
}

// A convex polygon given in fractions of the placement's rectangle (y up),
// textured with the same fractions mapped into [uv0, uv1] (uv y down).
void Polygon(const DrawContext& c, const PlacedWidget& p, std::span<const vec2> fractions,
             ImTextureID texture, vec2 uv0, vec2 uv1, ImU32 color) {
    if (fractions.size() < 3) return;
    ImDrawList* list = c.list;
    // The texture has to be pushed before space is reserved, since ImGui starts a new draw command
    // when it changes and the reserved indices are counted on the current one.
    list->PushTextureID(texture);
    const int count = static_cast<int>(fractions.size());
    list->PrimReserve((count - 2) * 3, count);
    // Writing a vertex advances _VtxCurrentIdx, so the index of the first corner must be kept
    // before the loop.
    const ImDrawIdx base = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
    for (const vec2& f : fractions) {
        const vec2 local = glm::mix(p.min, p.max, f);
        // The v coordinate runs from uv1 at the bottom to uv0 at the top, because fractions count
        // upwards and texture coordinates downwards.
        const vec2 uv(glm::mix(uv0.x, uv1.x, f.x), glm::mix(uv1.y, uv0.y, f.y));
        list->PrimWriteVtx(Im(p.Corner(local)), Im(uv), color);
    }
    // Triangles fan out from the first corner: four corners give (0, 1, 2) and (0, 2, 3), the
    // count - 2 triangles reserved above.
    for (int i = 1; i + 1 < count; ++i) {
        list->PrimWriteIdx(base);
        list->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    list->PopTextureID();
}

bool AxisAligned(const PlacedWidget& p) {
    // These two terms mix x into y and y into x; both vanish when no turn is in the matrix,
    // whatever its scale or flip.
    return std::abs(p.toScreen[0][1]) < 1e-6f && std::abs(p.toScreen[1][0]) < 1e-6f;
}

// Screen rectangle of an axis-aligned placement, or of a part of it (fractions).
void ScreenRect(const PlacedWidget& p, vec2 f0, vec2 f1, vec2& min, vec2& max) {
    const vec2 a = p.Corner(glm::mix(p.min, p.max, f0)), b = p.Corner(glm::mix(p.min, p.max, f1));
    // The matrix flips y, so the fractions' lower corner has the larger screen y. Sorting per axis
    // gives ImGui a proper top left and bottom right.
    min = glm::min(a, b);
    max = glm::max(a, b);
}

void Panel(const DrawContext& c, const PlacedWidget& p, vec2 f0, vec2 f1, glm::vec4 color, float rounding) {
    if (color.a <= 0.0f) return;
    if (AxisAligned(p)) {
        vec2 min, max;
        ScreenRect(p, f0, f1, min, max);
        // More than half the shorter side would make the corner arcs overlap: a 100 by 20 panel is
        // held to a rounding of 10.
        rounding = std::min(rounding, std::min(max.x - min.x, max.y - min.y) * 0.5f);
        c.list->AddRectFilled(Im(min), Im(max), U32(color), rounding);
        return;
    }
    // A turned panel becomes a polygon with square corners; rounding is not applied. Sampling the
    // font atlas's white pixel at both uv ends leaves the vertex colour unchanged.
    const vec2 white(ImGui::GetIO().Fonts->TexUvWhitePixel.x, ImGui::GetIO().Fonts->TexUvWhitePixel.y);
    const vec2 corners[] = {{f0.x, f0.y}, {f1.x, f0.y}, {f1.x, f1.y}, {f0.x, f1.y}};
    Polygon(c, p, corners, ImGui::GetIO().Fonts->TexID, white, white, U32(color));
}

// A convex polygon of at most a full radial fan's corners, kept on the stack:
// every picture makes one every frame.
class FillPolygon {
public:
    FillPolygon() = default;
    FillPolygon(std::initializer_list<vec2> corners) {
        for (vec2 corner : corners) Add(corner);
    }
    void Add(vec2 corner) {
        // Corners beyond the array's room are dropped silently, so code that adds more per shape
        // must enlarge the array.
        if (count_ < corners_.size()) corners_[count_++] = corner;
    }
    std::span<const vec2> Corners() const { return {corners_.data(), count_}; }

private:
    std::array<vec2, 40> corners_{};
    std::size_t count_ = 0;
};

// The part of the rectangle a fill shows, as a polygon in fractions.
FillPolygon FillShape(const platform::Image& image) {
    const float amount = image.FillAmount();
    if (image.type != platform::ImageType::Filled || amount >= 1.0f) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (amount <= 0.0f) return {};
    switch (image.fillMethod) {
        case platform::FillMethod::Horizontal:
            if (image.fillOrigin == 0) return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
            return {{1 - amount, 0}, {1, 0}, {1, 1}, {1 - amount, 1}};
        case platform::FillMethod::Vertical:
            if (image.fillOrigin == 0) return {{0, 0}, {1, 0}, {1, amount}, {0, amount}};
            return {{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}};
        default: {
            // Radial fills: a pie from the origin side, as a fan clipped to the square.
            const float start = kPi * 0.5f * static_cast<float>(image.fillOrigin) - kPi * 0.5f;
            const float sweep = 2.0f * kPi * amount *
                                (image.fillMethod == platform::FillMethod::Radial360   ? 1.0f
                                 : image.fillMethod == platform::FillMethod::Radial180 ? 0.5f
                                                                                       : 0.25f);
            // The centre goes in first because Polygon fans its triangles from the first corner;
            // that way a sweep beyond half a turn, which is no longer convex, still fills
            // properly. With at most 33 rim points the fan takes 34 of the 40 places.
            FillPolygon fan{{0.5f, 0.5f}};
            const int steps = std::max(2, static_cast<int>(sweep / (kPi / 16.0f)));  // 32 at most
            for (int i = 0; i <= steps; ++i) {
                const float a =
                    start + (image.fillClockwise ? -1.0f : 1.0f) * sweep * static_cast<float>(i) / steps;
                vec2 d(std::cos(a), std::sin(a));
                // Dividing by the larger component stretches the unit direction to the square: at
                // 30 degrees (0.866, 0.5) becomes (1, 0.577), which is the fraction (1, 0.789)
                // after halving and centring.
                d /= std::max(std::abs(d.x), std::abs(d.y));  // out to the square's edge
                fan.Add(vec2(0.5f) + d * 0.5f);
            }
            return fan;
        }
    }
}

// The portrait's texture holds premultiplied colours: drawn with ImGui's own
// blending its soft edges would darken.
void PremultipliedBlend(const ImDrawList*, const ImDrawCmd*) {
    // ImGui's backend runs this when it reaches the callback in the draw list, not when the list
    // is built. The source factor is one because the colours already contain their alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The hero's 3-D view: a backdrop with a soft light where the hero stands, the
// portrait over it while the window shows one (not while it closes).
void DrawPortrait(const DrawContext& c, const PlacedWidget& p, const platform::Image& image, float alpha) {
    const float rounding = std::max(3.0f, 12.0f * p.pixelsPerUnit);
    Panel(c, p, {0, 0}, {1, 1}, theme::Faded(theme::kPortraitBack, alpha), rounding);
    vec2 min, max;
    ScreenRect(p, {0, 0}, {1, 1}, min, max);
    const vec2 size = max - min;
    if (size.x < 2.0f || size.y < 2.0f) return;
    // The glow can be wider than the frame: at 100 by 200 points its radius is min(62, 90) = 62,
    // while the sides are 50 from the middle. The clip cuts off what spills over.
    c.list->PushClipRect(Im(min), Im(max), true);
    const vec2 middle(min.x + size.x * 0.5f, min.y + size.y * 0.42f);
    const float reach = std::min(size.x * 0.62f, size.y * 0.45f);
    // Six discs on one centre shrink from the full reach to 0.3 of it in steps of 0.14, so the
    // middle is covered most often and the rim once.
    for (int ring = 0; ring < 6; ++ring) {
        const float r = reach * (1.0f - static_cast<float>(ring) * 0.14f);
        c.list->AddCircleFilled(Im(middle), r, U32(theme::Faded(theme::kPortraitGlow, alpha)), 48);
    }
    c.list->PopClipRect();
    c.list->AddRect(Im(min), Im(max), U32(theme::Faded(theme::kPortraitEdge, alpha)), rounding, 0,
                    std::max(1.0f, p.pixelsPerUnit * 2.0f));
    // The portrait belongs to one particular image, recognised by address; other images using the
    // same sprite name keep just the backdrop.
    if (!c.portrait || c.portrait->view != &image || !c.portrait->texture) return;
    const vec2 extent = c.portrait->uvExtent;
    // The blend change must enclose the picture alone: the reset callback after it restores
    // ImGui's state for whatever is drawn next. The tint carries alpha in all four channels, since
    // premultiplied colours must fade together with their alpha. The v coordinates are swapped to
    // turn the texture's picture over.
    c.list->AddCallback(PremultipliedBlend, nullptr);
    c.list->AddImage(Texture(c.portrait->texture), Im(min), Im(max), ImVec2(0, extent.y), ImVec2(extent.x, 0),
                     U32(glm::vec4(alpha)));
    c.list->AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

void DrawImage(const DrawContext& c, const PlacedWidget& p, const platform::Image& image) {
    glm::vec4 color = Vec(image.color);
    if (p.greyed) color = theme::Greyed(color);
    color.a *= p.alpha;
    if (color.a <= 0.0f) return;
    if (image.sprite == WidgetRenderer::kPortraitSprite) {
        DrawPortrait(c, p, image, color.a);
        return;
    }
    const FillPolygon fill = FillShape(image);
    const std::span<const vec2> shape = fill.Corners();
    if (shape.empty()) return;
    if (!image.sprite.empty() && c.icons->Has(image.sprite)) {
        const IconRegion region = c.icons->Find(image.sprite);
        // Only this copy is narrowed, so the placement used for hit tests keeps its full
        // rectangle. For 200 by 100 units the square is 100 wide and runs from x = 50 to 150; a
        // partial fill is then measured within that square.
        PlacedWidget square = p;
        if (image.preserveAspect) {
            const vec2 size = p.max - p.min, middle = (p.min + p.max) * 0.5f;
            const float side = std::min(size.x, size.y);
            square.min = middle - vec2(side * 0.5f);
            square.max = middle + vec2(side * 0.5f);
        }
        Polygon(c, square, shape, Texture(c.icons->Texture()), region.uv0, region.uv1, U32(color));
        return;
    }
    const bool simpleShape = shape.size() == 4 && AxisAligned(p);
    if (simpleShape) {
        // Named sprites we have no picture for are drawn as rounded panels.
        const float rounding = image.sprite.empty() ? 0.0f : std::max(3.0f, 12.0f * p.pixelsPerUnit);
        Panel(c, p, shape[0], shape[2], color, rounding);
        return;
    }
    const vec2 white(ImGui::GetIO().Fonts->TexUvWhitePixel.x, ImGui::GetIO().Fonts->TexUvWhitePixel.y);
    Polygon(c, p, shape, ImGui::GetIO().Fonts->TexID, white, white, U32(color));
}

void DrawRuns(const DrawContext& c, const PlacedWidget& p, const std::vector<platform::RichTextRun>& runs,
              float fontUnits, platform::TextAlign alignment, bool wrap, glm::vec4 color, TextBlock& block) {
    if (color.a <= 0.0f || runs.empty()) return;
    vec2 min, max;
    ScreenRect(p, {0, 0}, {1, 1}, min, max);
    const float points = fontUnits * p.pixelsPerUnit;
    // Text under two points could not be read, so neither its layout nor its drawing is done.
    if (points < 2.0f) return;
    const bool bold = p.world;  // labels over the world need the weight to read against it
    ImFont* font = c.fonts->Pick(points, bold);
    TextLayout::Lay(
        runs, points, max - min, alignment, wrap,
        [font](std::string_view text, float size) {
            // The huge width limit and zero wrap width make ImGui measure the text as one line,
            // leaving line breaks to TextLayout.
            return font->CalcTextSizeA(size, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
        },
        block);
    const auto icons = Texture(c.icons->Texture());
    const float shadow = std::max(1.0f, points / 16.0f);
    for (const TextPiece& piece : block.pieces) {
        const vec2 at = min + piece.position;
        if (piece.sprite) {
            const IconRegion region = c.icons->Find(piece.run->sprite);
            c.list->AddImage(icons, Im(at), Im(at + vec2(block.iconSize)), Im(region.uv0), Im(region.uv1),
                             U32(theme::Faded(theme::kIconTint, color.a)));
            continue;
        }
        glm::vec4 runColor = piece.run->color ? Vec(*piece.run->color) : color;
        // A run's own colour replaces the text's colour but still fades with it: run alpha 1 in a
        // text at 0.5 is drawn at 0.5. The fallback colour already includes that fade.
        if (piece.run->color) runColor.a *= color.a;
        const char* begin = piece.text.data();
        const char* end = begin + piece.text.size();
        // The shadow goes in before the text so that the glyphs cover it. Its offset grows with
        // the size, 2 points for 32-point text, and is never below 1.
        c.list->AddText(font, points, ImVec2(at.x + shadow, at.y + shadow),
                        U32(theme::Faded(theme::kTextShadow, runColor.a)), begin, end);
        c.list->AddText(font, points, Im(at), U32(runColor), begin, end);
    }
}

void DrawControl(const DrawContext& c, const PlacedWidget& p, const WidgetInput& input,
                 std::vector<platform::RichTextRun>& plain, TextBlock& block) {
    const auto& selectable = static_cast<const platform::Selectable&>(*p.widget);
    const bool usable = selectable.IsInteractable();
    const bool hot = usable && input.Hovered() == p.widget;
    const bool pressed = usable && input.Pressed() == p.widget;
    const float rounding = std::max(3.0f, 14.0f * p.pixelsPerUnit);
    const float a = p.alpha;
    switch (p.widget->Kind()) {
        case WidgetKind::Button: {
            glm::vec4 face = usable ? theme::kButtonFace : theme::kButtonFaceDisabled;
            // Brightening is capped at 1 per channel before a press darkens the result, so a
            // button both hovered and held shows the two effects in turn. The alpha of 1 is a
            // placeholder; the face is drawn with the placement's alpha.
            if (hot) face = glm::vec4(glm::min(glm::vec3(face) * theme::kButtonHotBrighten, glm::vec3(1)), 1);
            if (pressed) face = glm::vec4(glm::vec3(face) * theme::kButtonPressedDarken, 1);
            Panel(c, p, {0, 0}, {1, 1}, theme::Faded(theme::kButtonShadow, a), rounding);
            // The face stops 6% short of the bottom, leaving a strip of the shadow panel visible
            // there as the button's lower edge.
            Panel(c, p, {0.01f, 0.06f}, {0.99f, 1.0f}, {face.r, face.g, face.b, a}, rounding);
            break;
        }
        case WidgetKind::Toggle: {
            const auto& toggle = static_cast<const platform::Toggle&>(*p.widget);
            vec2 min, max;
            ScreenRect(p, {0, 0}, {1, 1}, min, max);
            const float side = std::min(max.x - min.x, max.y - min.y);
            // The box is a square on the left, centred in height. In a 120 by 40 toggle it is 40
            // wide, and the check, inset by a fifth on each side, is 24.
            const vec2 boxMin(min.x, (min.y + max.y - side) * 0.5f), boxMax = boxMin + vec2(side);
            c.list->AddRectFilled(Im(boxMin), Im(boxMax), U32(theme::Faded(theme::kToggleBox, a)),
                                  side * 0.2f);
            if (toggle.IsOn()) {
                c.list->AddRectFilled(Im(boxMin + vec2(side * 0.2f)), Im(boxMax - vec2(side * 0.2f)),
                                      U32(theme::Faded(theme::kToggleCheck, a)), side * 0.12f);
            }
            break;
        }
        case WidgetKind::Slider: {
            const auto& slider = static_cast<const platform::Slider&>(*p.widget);
            const float t = slider.NormalizedValue();
            Panel(c, p, {0, 0.25f}, {1, 0.75f}, theme::Faded(theme::kSliderTrack, a), rounding);
            if (t > 0.0f) Panel(c, p, {0, 0.25f}, {t, 0.75f}, theme::Faded(theme::kSliderFill, a), rounding);
            if (usable) {
                vec2 min, max;
                // Equal x fractions give a rectangle without width, a vertical line at the
                // slider's value; its middle is the knob's centre and half its height the radius.
                // A slider that cannot be used gets no knob.
                ScreenRect(p, {t, 0}, {t, 1}, min, max);
                c.list->AddCircleFilled(Im((min + max) * 0.5f), (max.y - min.y) * 0.5f,
                                        U32(theme::Faded(theme::kSliderKnob, a)), 20);
            }
            break;
        }
        case WidgetKind::InputField: {
            const auto& field = static_cast<const platform::InputField&>(*p.widget);
            const bool focused = input.Focused() == p.widget;
            Panel(c, p, {0, 0}, {1, 1}, theme::Faded(theme::kInputField, a), rounding * 0.5f);
            if (focused) {
                vec2 min, max;
                ScreenRect(p, {0, 0}, {1, 1}, min, max);
                c.list->AddRect(Im(min), Im(max), U32(theme::Faded(theme::kInputFocus, a)), rounding * 0.5f,
                                0, 2.0f);
            }
            const bool empty = field.GetText().empty();
            plain.resize(1);
            std::string& shown = plain.front().text;  // keeps its room from frame to frame
            shown = empty ? field.placeholder : field.GetText();
            // The caret shows during the first half of each second. It is added to the drawing
            // buffer, so the field's own text does not change.
            if (focused && std::fmod(ImGui::GetTime(), 1.0) < 0.5) shown += '|';
            PlacedWidget inner = p;
            // The indent is in canvas units, applied before the matrix, so it scales with the
            // canvas.
            inner.min.x += 10.0f;
            DrawRuns(c, inner, plain, (p.max.y - p.min.y) * 0.5f, platform::TextAlign::Left, false,
                     theme::Faded(empty ? theme::kInputPlaceholder : theme::kInputText, a), block);
            break;
        }
        default:
            break;
    }
}

}  // namespace

float WidgetRenderer::WorldPixelsPerUnit(const platform::Canvas& canvas, const CameraView& camera,
                                         float depth, float screenHeight) {
    const float unitsPerPixel = camera.UnitsPerPixel(depth, screenHeight);
    // worldScale is world units per canvas unit: 0.01 at 0.005 world units per pixel gives 2
    // pixels per canvas unit. Zero for an unusable camera scale shrinks the canvas to a point,
    // which then draws no text and takes no pointer.
    return unitsPerPixel > 0.0f ? canvas.worldScale / unitsPerPixel : 0.0f;
}

void WidgetRenderer::DrawPlaced(const DrawContext& c, const PlacedWidget& p, const WidgetInput& input) {
    // The placement's widget must still exist when this is called; Draw meets that by placing and
    // drawing within one call.
    const platform::Widget& widget = *p.widget;
    if (!widget.ActiveInHierarchy() || p.alpha <= 0.0f) return;
    switch (widget.Kind()) {
        case WidgetKind::Image:
            DrawImage(c, p, static_cast<const platform::Image&>(widget));
            break;
        case WidgetKind::Text: {
            const auto& text = static_cast<const platform::Text&>(widget);
            glm::vec4 color = Vec(text.color);
            if (p.greyed) color = theme::Greyed(color);
            color.a *= p.alpha;
            DrawRuns(c, p, text.Runs(), text.fontSize, text.alignment, text.wrap, color, text_);
            break;
        }
        case WidgetKind::Button:
        case WidgetKind::Toggle:
        case WidgetKind::Slider:
        case WidgetKind::InputField:
            DrawControl(c, p, input, plainRuns_, text_);
            break;
        default:
            break;
    }
}

void WidgetRenderer::Place(const std::vector<platform::Canvas*>& canvases, const CameraView& camera,
                           vec2 screenSize, std::vector<PlacedWidget>& placed,
                           const std::optional<DrawContext::KeepClear>& keepClear,
                           const std::vector<DrawContext::KeepClear>& panels) {
    placed.clear();
    world_.clear();
    screen_.clear();
    for (platform::Canvas* canvas : canvases) {
        // Canvases can also drop out below: a world canvas without an anchor, or with an anchor
        // the camera cannot project, gets no placements this frame.
        if (!canvas || !canvas->ActiveSelf()) continue;
        if (canvas->renderMode == platform::RenderMode::Screen) {
            screen_.push_back({canvas, screen_.size()});
        } else if (const auto anchor = canvas->AnchorPosition()) {
            if (const auto p = camera.WorldToScreen(*anchor, screenSize))
                world_.push_back({canvas, p->pixel, p->depth, world_.size()});
        }
    }
    // As the engine sorts world canvases: by sorting order, then far ones
    // first; ties keep the game's order (a stable sort would allocate).
    std::sort(world_.begin(), world_.end(), [](const WorldEntry& a, const WorldEntry& b) {
        // Entries drawn later lie on top, so of two views with equal sorting order at depths 12
        // and 5 the one at 12 comes first and the nearer covers it.
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
    std::sort(screen_.begin(), screen_.end(), [](const ScreenEntry& a, const ScreenEntry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.order < b.order;
    });
    for (const WorldEntry& entry : world_) {
        const float ppu = WorldPixelsPerUnit(*entry.canvas, camera, entry.depth, screenSize.y);
        // Entries from this index on belong to the canvas placed next, which lets StepOff and the
        // fading treat it as one view.
        const std::size_t first = placed.size();
        WidgetLayout::PlaceWorld(*entry.canvas, entry.at, ppu, placed);
        // World canvases with a positive sorting order stay exactly on their anchor, exempt from
        // both the kept-clear box and the panels.
        if (entry.canvas->sortingOrder > 0) continue;
        // A view with no room to step aside stays where it is and turns faint. The panels are
        // tried afterwards from wherever this left it, and there a failed step changes nothing.
        if (keepClear && !StepOff(placed, first, *keepClear, screenSize)) {
            for (std::size_t i = first; i < placed.size(); ++i) placed[i].alpha *= kFaintAlpha;
        }
        // The HUD's panels are drawn over the world: a view under one could be neither seen nor tapped.
        for (const DrawContext::KeepClear& panel : panels) StepOff(placed, first, panel, screenSize);
    }
    for (const ScreenEntry& entry : screen_) WidgetLayout::PlaceScreen(*entry.canvas, screenSize, placed);
}

bool WidgetRenderer::StepOff(std::vector<PlacedWidget>& placed, std::size_t first,
                             const DrawContext::KeepClear& keepClear, vec2 screen) {
    // Inverted limits let the first corner set both bounds. With no placements they stay inverted,
    // the overlap test fails and the result is true.
    vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (std::size_t i = first; i < placed.size(); ++i) {
        // Four corners are needed because a turned widget can have its outermost point at any one
        // of them.
        for (const vec2 corner : {placed[i].min, placed[i].max, vec2(placed[i].min.x, placed[i].max.y),
                                  vec2(placed[i].max.x, placed[i].min.y)}) {
            const vec2 at = placed[i].Corner(corner);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    // The comparisons are strict, so a view that merely touches the box does not count as covering
    // it.
    const bool covers = low.x < keepClear.max.x && high.x > keepClear.min.x && low.y < keepClear.max.y &&
                        high.y > keepClear.min.y;
    if (!covers) return true;
    // The shortest step that clears the box and keeps the whole view on the screen.
    const std::array<vec2, 4> steps{vec2(0, keepClear.min.y - kGap - high.y), vec2(0, keepClear.max.y + kGap - low.y),
                                    vec2(keepClear.min.x - kGap - high.x, 0), vec2(keepClear.max.x + kGap - low.x, 0)};
    std::optional<vec2> best;
    for (const vec2 step : steps) {
        const vec2 a = low + step, b = high + step;
        // With a gap of 8, a view at x 150 to 250, y 120 to 180 and a box from 100 to 200 both
        // ways, the steps are 88 up, 88 down, 158 left and 58 right. Right wins if the screen
        // reaches x = 308; otherwise up does, as an equal length does not replace an earlier
        // choice.
        if (a.x < 0 || a.y < 0 || b.x > screen.x || b.y > screen.y) continue;
        if (!best || glm::length(step) < glm::length(*best)) best = step;
    }
    if (!best) return false;
    // The third column is the translation in screen points, so adding to it moves a widget without
    // regard to its scale or turn, and drawing and hit tests follow together.
    for (std::size_t i = first; i < placed.size(); ++i) placed[i].toScreen[2] += glm::vec3(*best, 0.0f);
    return true;
}

void WidgetRenderer::Draw(const DrawContext& c, const std::vector<platform::Canvas*>& canvases,
                          const CameraView& camera, const WidgetInput& input,
                          std::vector<PlacedWidget>& placed) {
    Place(canvases, camera, c.screen, placed, c.keepClear, c.panels);
    for (const PlacedWidget& p : placed) DrawPlaced(c, p, input);
}

}  // namespace zorvic::client
