// shapematch ONE R OTHER TOLERANCE: whether a window shape read at pixel ratio R (OTHER) is the
// shape read at ratio 1 (ONE) scaled by R. Each file is "size W H" then "x y width height" lines
// (xclick shape). Each device pixel of OTHER must be inside exactly when the logical point under
// its centre is; a pixel within TOLERANCE device pixels of a logical edge, diagonals included, may differ (fractional
// ratios round the edges). Prints the mismatches; exit status 1 when any is not tolerated.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct shape {
    int width = 0;
    int height = 0;
    std::vector<char> inside;

    bool at(double x, double y) const {
        const int px = static_cast<int>(std::floor(x));
        const int py = static_cast<int>(std::floor(y));
        return px >= 0 && py >= 0 && px < width && py < height
               && inside[static_cast<std::size_t>(py) * width + px];
    }
};

bool readshape(const char* path, shape& s) {
    std::ifstream in(path);
    std::string word;
    if (!(in >> word >> s.width >> s.height) || word != "size" || s.width <= 0 || s.height <= 0)
        return false;
    s.inside.assign(static_cast<std::size_t>(s.width) * s.height, 0);
    int x = 0, y = 0, w = 0, h = 0;
    while (in >> x >> y >> w >> h)
        for (int j = std::max(y, 0); j < std::min(y + h, s.height); ++j)
            for (int i = std::max(x, 0); i < std::min(x + w, s.width); ++i)
                s.inside[static_cast<std::size_t>(j) * s.width + i] = 1;
    return in.eof();
}

}  // namespace

int main(int argc, char** argv) {
    shape one, other;
    if (argc < 5 || !readshape(argv[1], one) || !readshape(argv[3], other)) {
        std::fprintf(stderr, "usage: shapematch ONE R OTHER TOLERANCE (files as xclick shape prints)\n");
        return 2;
    }
    const double ratio = std::atof(argv[2]);
    const double tolerance = std::atof(argv[4]);
    int wrong = 0, tolerated = 0;
    for (int y = 0; y < other.height; ++y)
        for (int x = 0; x < other.width; ++x) {
            const double lx = (x + 0.5) / ratio, ly = (y + 0.5) / ratio;
            const bool expected = one.at(lx, ly);
            if (other.at(x, y) == expected)
                continue;
            const double d = tolerance / ratio;
            bool edge = false;
            for (int j = -1; j <= 1 && tolerance > 0; ++j)
                for (int i = -1; i <= 1; ++i)
                    edge = edge || one.at(lx + i * d, ly + j * d) != expected;
            if (edge) {
                ++tolerated;
            } else {
                if (wrong < 10)
                    std::printf("pixel %d,%d: %s\n", x, y, expected ? "left out" : "added");
                ++wrong;
            }
        }
    const int rw = static_cast<int>(std::lround(one.width * ratio));
    const int rh = static_cast<int>(std::lround(one.height * ratio));
    const bool sized = std::abs(other.width - rw) <= 1 && std::abs(other.height - rh) <= 1;
    std::printf("size %dx%d for %dx%d%s; mismatched pixels %d, at edges %d\n", other.width,
                other.height, one.width, one.height, sized ? "" : " (wrong)", wrong, tolerated);
    return wrong == 0 && sized ? 0 : 1;
}
