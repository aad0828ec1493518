// Every module's pictures against its element data, in both builds: each bitmap that an element
// references (an icon's picture k at id + 3k, a moving image's and a sprite's window at id + 3)
// was drawn, and the module carries it at the size drawn: on Linux the host's picture file, under
// wine the BITMAP resource of the real .gau. Every picture drawn is in the module's resources.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/panel_host.h"
#include "panel_modules.h"
#include "tests/kit/gauge_test.h"

namespace {

struct drawn {
    int width;
    int height;
};

// The art tool's manifest of a module: "id width height bits" per line.
std::map<int32_t, drawn> manifest_of(const std::string& module) {
    std::map<int32_t, drawn> out;
    std::ifstream in(host::panel_host::default_art_dir() + "/" + module + "/pictures.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int32_t id = 0;
        drawn d{};
        int bits = 0;
        if (fields >> id >> d.width >> d.height >> bits) {
            out[id] = d;
        }
    }
    return out;
}

struct reference {
    int32_t id;
    std::string what;
};

std::string describe(const element_header* e, int index) {
    return "element " + std::to_string(index) + " (kind " + std::to_string(e->kind) + ", bitmap " +
           std::to_string(e->resource_id) + ")";
}

}  // namespace

TEST(ModulePictures, EveryReferencedBitmapIsCarriedAtItsDrawnSize) {
    host::panel_host h;
    ASSERT_GT(std::size(panel_modules), 0u);
    for (const char* name : panel_modules) {
        SCOPED_TRACE(name);
        std::map<int32_t, drawn> manifest = manifest_of(name);
        EXPECT_FALSE(manifest.empty()) << "the art tool drew no pictures for " << name;
        host::loaded_module* module = h.load(name);
        host::placed_gauge* gauge = h.place(module);

        std::vector<reference> references;
        const std::vector<element_header*> elements = kit::elements_of(h.header(module));
        int index = 0;
        for (element_header* e : elements) {
            std::string what = describe(e, index++);
            switch (e->kind) {
                case element_string:
                    break;
                case element_icon: {
                    int32_t count = reinterpret_cast<const icon_element*>(e)->picture_count;
                    EXPECT_GE(count, 1) << what;
                    for (int32_t k = 0; k < count; ++k) {
                        references.push_back({e->resource_id + 3 * k, what + " picture " + std::to_string(k)});
                    }
                    break;
                }
                case element_moving_image:
                case element_sprite:
                    references.push_back({e->resource_id, what});
                    references.push_back({e->resource_id + 3, what + " window"});
                    break;
                default:
                    references.push_back({e->resource_id, what});
                    break;
            }
        }
        ASSERT_FALSE(references.empty());

        for (const reference& r : references) {
            auto it = manifest.find(r.id);
            ASSERT_NE(it, manifest.end()) << r.what << " references bitmap " << r.id << ", which was not drawn";
            point size = h.picture_size(module, r.id);
            EXPECT_EQ(size.x, it->second.width) << r.what << ": bitmap " << r.id;
            EXPECT_EQ(size.y, it->second.height) << r.what << ": bitmap " << r.id;
        }
        for (const auto& [id, d] : manifest) {
            point size = h.picture_size(module, id);
            EXPECT_TRUE(size.x == d.width && size.y == d.height)
                << "bitmap " << id << " drawn " << d.width << " x " << d.height << " is carried as " << size.x << " x "
                << size.y;
        }

        // A moving image's window is no larger than its image along an axis where the image travels
        // (its travel is the image's length less the window's).
        index = 0;
        for (element_header* e : elements) {
            std::string what = describe(e, index++);
            if (e->kind != element_moving_image) {
                continue;
            }
            auto* m = reinterpret_cast<const moving_image_element*>(e);
            point own = h.picture_size(module, e->resource_id);
            point window = h.picture_size(module, e->resource_id + 3);
            double x_min = m->x_min;
            double x_max = m->x_max;
            double y_min = m->y_min;
            double y_max = m->y_max;
            if (x_min != x_max) {
                EXPECT_LE(window.x, own.x) << what;
            }
            if (y_min != y_max) {
                EXPECT_LE(window.y, own.y) << what;
            }
        }
        h.kill(gauge);
        h.unload(module);
    }
}
