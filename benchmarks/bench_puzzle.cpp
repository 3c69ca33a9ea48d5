#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/threadpriority.h"
#include "shell/builtingrids.h"
#include "shell/puzzlecode.h"
#include "solver/gridmaker.h"
#include "tests/shell/gamedriver.h"

// Made puzzles: the make a code asks for, and a click on the grid while a make runs beside the
// window's thread, as behind the new-puzzle box's busy sign, against a click at rest.

namespace {

using horloge = std::chrono::steady_clock;

// Shapes of at most 132 cells: two built-in grids' and a hexagon of 4 rings.
const char *const formes[] = {"1605-5", "1932-4", "hex4"};

// One make per seed 1 to 5, as the game makes the puzzle of SHAPE/GRADE/SEED.
void BM_MakePuzzle(benchmark::State &state) {
    const char *forme = formes[state.range(0)];
    const auto note = static_cast<std::int16_t>(state.range(1));
    lichati lines;
    lignesdeforme(forme, lines);
    std::uint32_t seed = 0;
    for (auto _ : state) {
        grillefabriquee made;
        benchmark::DoNotOptimize(fabriquegrille(lines, seed % 5 + 1, made, note));
        ++seed;
    }
    state.SetLabel(std::string(forme) + " grade " + std::to_string(note) + ", seeds 1-5");
}
BENCHMARK(BM_MakePuzzle)->ArgsProduct({{0, 1, 2}, {1, 2, 3}})->Iterations(5)->Unit(benchmark::kMillisecond);

// Number k of an empty cell with its allowed value, placed then taken back: two clicks, each
// timed from the button's release to the end of the paint.
void clicsmesures(benchmark::State &state) {
    if (!jeuaffiche("tikobenchpuzzle"))
        state.SkipWithError("no game window");
    clagripage &page = grilleram[0];
    std::int16_t cell = 1;
    while (cell < page.nbcases && page.getcaseval(cell) != 0)
        ++cell;
    page.ajustepossicase();
    std::int16_t value = 1;
    while (value < 6 && !page.isautorisee(cell, value))
        ++value;
    commande(static_cast<std::uint16_t>(13 + value));
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            // Place, then the eraser's click takes the value back.
            if (k == 1)
                commande(13);
            const horloge::time_point start = horloge::now();
            cliccase(cell);
            paintnow(hwndmainwin);
            state.SetIterationTime(std::chrono::duration<double>(horloge::now() - start).count() / 2);
            if (k == 1)
                commande(static_cast<std::uint16_t>(13 + value));
        }
    }
}

void BM_ClickAtRest(benchmark::State &state) {
    clicsmesures(state);
}
BENCHMARK(BM_ClickAtRest)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

// The same clicks while expert puzzles of the largest built-in shape are made, one after another,
// on a thread of their own at the maker's priority.
void BM_ClickWhileMaking(benchmark::State &state) {
    lichati lines;
    lignesdeforme("1803-12", lines);
    std::atomic<bool> arret{false};
    std::atomic<int> faites{0};
    std::thread maker([&] {
        prioritebasse();
        for (std::uint32_t seed = 1; !arret.load(); ++seed) {
            grillefabriquee made;
            fabriquegrille(lines, seed, made, 4, &arret);
            ++faites;
        }
    });
    clicsmesures(state);
    arret = true;
    maker.join();
    state.counters["made"] = faites.load();
}
BENCHMARK(BM_ClickWhileMaking)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
