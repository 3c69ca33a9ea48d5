#include <benchmark/benchmark.h>

#include "platform/gdiobjects.h"
#include "tests/platform/offscreenapp.h"

namespace {

// The digits' font, made again at each cell drawn: a face and size already known.
void BM_CreateFontAgain(benchmark::State &state) {
    startoffscreen();
    for (auto _ : state) {
        const gdihandle font = createfont(22, 11, 0, false, 200, "Arial");
        benchmark::DoNotOptimize(font);
        deleteobject(font);
    }
}
BENCHMARK(BM_CreateFontAgain);

// Each iteration a size not asked for before, of a face already known (as a new cell size asks).
void BM_CreateFontNewSize(benchmark::State &state) {
    startoffscreen();
    deleteobject(createfont(20, 10, 0, false, 600, "Arial"));
    std::int16_t height = 21;
    for (auto _ : state) {
        const gdihandle font = createfont(height, static_cast<std::int16_t>(height / 3), 0, false, 600, "Arial");
        benchmark::DoNotOptimize(font);
        deleteobject(font);
        ++height;
    }
}
BENCHMARK(BM_CreateFontNewSize)->Iterations(2000);

} // namespace
