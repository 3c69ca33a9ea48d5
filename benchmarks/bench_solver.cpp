#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "benchmarks/biggrids.h"
#include "grid/clagripagebase.h"
#include "shell/builtingrids.h"
#include "solver/gridmaker.h"
#include "solver/indice.h"
#include "tools/tikogrid/levelgrades.h"

// Grading every level of a grid as "tikogrid grade" does, and making graded grids.

namespace {

// A name not loaded before: a page given the name of the grid it already holds keeps it.
std::string nouveaunom() {
    static int n = 0;
    return "bench" + std::to_string(++n);
}

std::int16_t gradetout(const lichati &lines) {
    clagripagebase page;
    return notesdesniveaux(page, nouveaunom().c_str(), lines).back();
}

void BM_GradeBuiltIn(benchmark::State &state) {
    const grilleinterne &g = grillesinternes[state.range(0)];
    lichati lines;
    lignesgrilleinterne(g.nom, lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(gradetout(lines));
    state.SetLabel(g.nom);
}
BENCHMARK(BM_GradeBuiltIn)->DenseRange(0, nbgrillesinternes - 1)->Unit(benchmark::kMillisecond);

// The kept puzzles of about 250, 1000 and 3000 cells; the fit over their sizes is the growth.
void BM_GradeBigPuzzle(benchmark::State &state) {
    lichati lines;
    lisgrille(bigpuzzles[state.range(0)], lines);
    clagripagebase page;
    page.setfromgrivecdef(lines);
    const std::int16_t cells = page.nbcases;
    for (auto _ : state)
        benchmark::DoNotOptimize(gradetout(lines));
    state.counters["cells"] = cells;
    state.SetComplexityN(cells);
}
BENCHMARK(BM_GradeBigPuzzle)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oAuto);

// A graded grid made on the 132-cell and the 212-cell built-in shapes: grade, seed.
void BM_MakeGraded(benchmark::State &state) {
    const char *shape = state.range(0) == 0 ? "1605-5" : "1803-12";
    lichati lines;
    lignesgrilleinterne(shape, lines);
    const auto note = static_cast<std::int16_t>(state.range(1));
    const auto seed = static_cast<std::uint32_t>(state.range(2));
    bool found = false;
    for (auto _ : state) {
        grillefabriquee made;
        found = fabriquegrille(lines, seed, made, note);
    }
    state.SetLabel(std::string(shape) + (found ? "" : " (none found)"));
}
BENCHMARK(BM_MakeGraded)->ArgsProduct({{0, 1}, {2, 3}, {1, 2}})->Unit(benchmark::kMillisecond);

// The hint from the givens of the largest built-in grid at its highest level: the solution of
// its givens (found once per grid and level in the game, counted here) and the first deduction.
void BM_HintLargestGrid(benchmark::State &state) {
    lichati lines;
    lignesgrilleinterne("1803-12", lines);
    clagripagebase page;
    std::vector<std::int16_t> givens;
    std::unique_ptr<liensgrille> links;
    notesdesniveaux(page, nouveaunom().c_str(), lines,
                    [&](std::int16_t level, const liensgrille &, const std::vector<std::int16_t> &values, const bilan &) {
                        if (level == 7)
                            givens = values;
                    });
    links = std::make_unique<liensgrille>(page);
    std::vector<bool> donnees(givens.size());
    for (std::size_t i = 1; i < givens.size(); ++i)
        donnees[i] = givens[i] != 0;
    const bool avecsolution = state.range(0) != 0;
    const std::vector<std::int16_t> solution = solutiondesdonnees(*links, givens);
    for (auto _ : state) {
        if (avecsolution)
            benchmark::DoNotOptimize(solutiondesdonnees(*links, givens));
        benchmark::DoNotOptimize(prochainindice(*links, givens, donnees, solution));
    }
}
BENCHMARK(BM_HintLargestGrid)->ArgName("solution")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
