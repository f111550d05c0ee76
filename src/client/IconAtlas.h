// IconAtlas: every icon IconPainter knows, painted once into one texture; the
// interface draws them by name (sprite tags name resources the same way).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "client/IconCanvas.h"

namespace zorvic::items {
struct ItemConfig;
}

namespace zorvic::client {

struct IconRegion {
    glm::vec2 uv0{0.0f};
    glm::vec2 uv1{1.0f};
};

class IconAtlas {
public:
    static constexpr int kIconSize = 64;

    IconAtlas() = default;
    ~IconAtlas();
    IconAtlas(const IconAtlas&) = delete;
    IconAtlas& operator=(const IconAtlas&) = delete;

    // Paints and uploads (needs a current GL context); tool icons take their
    // tier colours from the item configuration when there is one.
    void Build(const items::ItemConfig* itemConfig = nullptr);
    GLuint Texture() const { return texture_; }
    // Every name the atlas holds, in its order.
    static std::vector<std::string_view> Names();
    // The named icon as the atlas paints it; nothing for a name no painter knows.
    static std::optional<IconCanvas> Paint(std::string_view name,
                                           const items::ItemConfig* itemConfig = nullptr);
    // The named icon, or the "Unknown" icon for names it does not hold.
    IconRegion Find(std::string_view name) const;
    bool Has(std::string_view name) const { return regions_.contains(name); }

private:
    // Looked up by the sprite names of every picture every frame: no string made per look.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    GLuint texture_ = 0;
    std::unordered_map<std::string, IconRegion, NameHash, std::equal_to<>> regions_;
};

}  // namespace zorvic::client
