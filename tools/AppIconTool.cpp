// Writes the game's icon as PNGs for the installed desktop entry:
//   zorvic_icon FOLDER SIZE...  ->  FOLDER/zorvic-SIZE.png
#include <cstdlib>
#include <iostream>
#include <string>

#include <stb_image_write.h>

#include <filesystem>

#include "client/AppIcon.h"

// Sizes are painted and written one at a time in argument order, so a bad size or failed write
// returns 1 but leaves earlier PNGs on disk.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: zorvic_icon FOLDER SIZE...\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // Text with no leading number, such as "abc", becomes 0 in atoi and is rejected here too.
        if (size < 16 || size > 1024) {
            std::cerr << "zorvic_icon: bad size " << argv[i] << "\n";
            return 1;
        }
        const zorvic::client::IconCanvas icon = zorvic::client::AppIcon::Paint(size);
        const auto path = folder / ("zorvic-" + std::to_string(size) + ".png");
        // Rows are tightly packed at 4 bytes per pixel: size 64 gives a 256-byte stride. Zero
        // means failure.
        if (!stbi_write_png(path.string().c_str(), size, size, 4, icon.Pixels().data(), size * 4)) {
            std::cerr << "zorvic_icon: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
