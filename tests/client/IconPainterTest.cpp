#include "client/IconPainter.h"
#include "client/StatIconPainter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvic::client {
namespace {

constexpr int kSize = 48;

float Coverage(const IconCanvas& icon) {
    int opaque = 0;
    for (int y = 0; y < icon.Size(); ++y) {
        for (int x = 0; x < icon.Size(); ++x) opaque += icon.At(x, y).a > 0.5f;
    }
    return static_cast<float>(opaque) / static_cast<float>(icon.Size() * icon.Size());
}

float Difference(const IconCanvas& a, const IconCanvas& b) {
    float sum = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const glm::vec4 p = a.At(x, y), q = b.At(x, y);
            sum += glm::length(glm::vec3(p) * p.a - glm::vec3(q) * q.a) + std::abs(p.a - q.a);
        }
    }
    return sum / (kSize * kSize);
}

TEST(IconPainterTest, ResourceNamesAreTheSpriteNamesInValueOrder) {
    const auto& names = IconPainter::ResourceNames();
    EXPECT_EQ(names.front(), "Gold");
    EXPECT_EQ(names[12], "Crystal");
    EXPECT_EQ(names[13], "BronzeIgnot");
    EXPECT_EQ(names.back(), "Key6");
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
}

TEST(IconPainterTest, EveryIconIsPaintedInsideATransparentFrame) {
    for (std::string_view name : IconPainter::AllNames()) {
        SCOPED_TRACE(std::string(name));
        const auto icon = IconPainter::Paint(name, kSize);
        ASSERT_TRUE(icon);
        EXPECT_GT(Coverage(*icon), 0.12f);
        EXPECT_EQ(icon->At(0, 0).a, 0.0f);
        EXPECT_EQ(icon->At(kSize - 1, kSize - 1).a, 0.0f);
    }
    EXPECT_FALSE(IconPainter::Paint("Dragon", kSize));
}

TEST(IconPainterTest, NoTwoResourceIconsLookAlike) {
    std::vector<IconCanvas> icons;
    for (std::string_view name : IconPainter::ResourceNames())
        icons.push_back(*IconPainter::Paint(name, kSize));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_GT(Difference(icons[i], icons[j]), 0.02f)
                << IconPainter::ResourceNames()[i] << " vs " << IconPainter::ResourceNames()[j];
        }
    }
}

// The training and mine rows show these; each must be there and tell its stat apart.
TEST(IconPainterTest, EveryListedStatHasItsOwnIcon) {
    std::vector<IconCanvas> icons;
    for (std::string_view name : StatIconPainter::kNames) {
        SCOPED_TRACE(std::string(name));
        const auto icon = StatIconPainter::Paint(name, kSize);
        ASSERT_TRUE(icon);
        EXPECT_GT(Coverage(*icon), 0.08f);
        EXPECT_EQ(icon->At(0, 0).a, 0.0f);
        icons.push_back(*icon);
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_GT(Difference(icons[i], icons[j]), 0.02f)
                << StatIconPainter::kNames[i] << " vs " << StatIconPainter::kNames[j];
    }
    EXPECT_FALSE(StatIconPainter::Paint("StatDragon", kSize));
}

}  // namespace
}  // namespace zorvic::client
