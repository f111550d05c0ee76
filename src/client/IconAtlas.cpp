/*
 * Paints the named icons one by one and packs them into a single RGBA texture, so interface
 * pictures can share one binding. Names fixes the order and with it each icon's grid cell, Paint
 * asks three painters in turn, and Build copies the results, records their texture coordinates and
 * uploads the sheet. Find only reads those coordinates, so Build has to run first.
 */
#include "client/IconAtlas.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "client/IconPainter.h"
#include "client/ItemIconPainter.h"
#include "client/StatIconPainter.h"
#include "items/ItemConfig.h"

namespace zorvic::client {

IconAtlas::~IconAtlas() {
    // Zero means Build never made a texture. Otherwise the GL context must still be current here.
    if (texture_) glDeleteTextures(1, &texture_);
}

namespace {

// A tool icon takes its tier's colour from the item configuration.
glm::vec4 ToolColor(std::string_view name, const items::ItemConfig* config) {
    if (!config) return {0.7f, 0.7f, 0.72f, 1.0f};
    for (const auto& [type, tiers] : config->toolsData) {
        for (const auto& [tier, data] : tiers) {
            if (data.icon == name) return {data.color.r, data.color.g, data.color.b, data.color.a};
        }
    }
    return {0.7f, 0.7f, 0.72f, 1.0f};
}

}  // namespace

std::vector<std::string_view> IconAtlas::Names() {
    std::vector<std::string_view> names;
    for (std::string_view name : IconPainter::AllNames()) names.push_back(name);
    for (const std::string& name : ItemIconPainter::Names()) names.push_back(name);
    for (std::string_view name : StatIconPainter::kNames) names.push_back(name);
    return names;
}

// The first painter that knows the name wins, so a name shared by two painters shows the earlier
// one's picture.
std::optional<IconCanvas> IconAtlas::Paint(std::string_view name, const items::ItemConfig* itemConfig) {
    auto canvas = IconPainter::Paint(name, kIconSize);
    if (!canvas) canvas = ItemIconPainter::Paint(name, kIconSize, ToolColor(name, itemConfig));
    if (!canvas) canvas = StatIconPainter::Paint(name, kIconSize);
    return canvas;
}

void IconAtlas::Build(const items::ItemConfig* itemConfig) {
    const std::vector<std::string_view> names = Names();
    constexpr int kColumns = 8;
    constexpr int kCell = kIconSize + 2;  // a transparent border keeps neighbours from bleeding in
    // Rounds up so a part-filled last row still gets its cells: 17 names give (17 + 7) / 8 = 3
    // rows.
    const int rows = static_cast<int>((names.size() + kColumns - 1) / kColumns);
    const int width = kColumns * kCell, height = rows * kCell;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    regions_.clear();
    for (std::size_t n = 0; n < names.size(); ++n) {
        const auto canvas = Paint(names[n], itemConfig);
        // The cell stays transparent and the name gets no region, so Find falls back for it.
        if (!canvas) continue;
        // With 66-pixel cells, n = 10 is column 2, row 1: cx = 133, cy = 67, one pixel inside the
        // cell.
        const int cx = static_cast<int>(n % kColumns) * kCell + 1,
                  cy = static_cast<int>(n / kColumns) * kCell + 1;
        for (int y = 0; y < kIconSize; ++y) {
            std::memcpy(&pixels[(static_cast<std::size_t>(cy + y) * width + cx) * 4],
                        &canvas->Pixels()[static_cast<std::size_t>(y) * kIconSize * 4], kIconSize * 4);
        }
        regions_[std::string(names[n])] = {
            {static_cast<float>(cx) / width, static_cast<float>(cy) / height},
            {static_cast<float>(cx + kIconSize) / width, static_cast<float>(cy + kIconSize) / height}};
    }
    // A rebuild reuses the same texture name, so a value taken from Texture() stays valid.
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default minifying filter expects mipmaps; with none uploaded, the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

IconRegion IconAtlas::Find(std::string_view name) const {
    if (auto found = regions_.find(name); found != regions_.end()) return found->second;
    if (auto unknown = regions_.find(std::string_view("Unknown")); unknown != regions_.end())
        return unknown->second;
    // Without even "Unknown", as before Build, the default region spans the whole texture.
    return {};
}

}  // namespace zorvic::client
