#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "benchmarks/biggrids.h"
#include "grid/clagripagebase.h"
#include "lattice/clatichemin.h"
#include "shell/builtingrids.h"
#include "solver/gridmaker.h"
#include "solver/indice.h"
#include "solver/notation.h"
#include "solver/recherche.h"
#include "tests/solver/latticeshapes.h"
#include "tools/tikogrid/gridload.h"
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

// The worst case of the first solver: an open disc of radius 40 (10086 cells, the lines of
// disc.py 40, 57 KB) without a given, six levels of a position with many solutions (28 s before
// the learning search).
void BM_GradeOpenDisc(benchmark::State &state) {
    const lichati lines = disque(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(gradetout(lines));
}
BENCHMARK(BM_GradeOpenDisc)->Arg(40)->Unit(benchmark::kMillisecond);

// The hard case left: a disc of radius 12 (1014 cells) with 5% of its cells given from a filling
// that is not periodic, given at levels drawn at random, so that all seven levels differ. Few
// scattered givens tie each other across the whole shape, as a region enclosed by filled cells has
// one filling; every search must in effect choose the border.
void BM_GradeSparseGivens(benchmark::State &state) {
    const lichati shape = disque(static_cast<int>(state.range(0)));
    clagripagebase page;
    grilledeja.clear();
    chargepremieraffichage(page, nouveaunom().c_str(), shape, 1, nullptr);
    const liensgrille links(page);
    std::mt19937 rng(7);
    std::vector<std::int16_t> filling;
    recherche search(links);
    if (!search.depart(std::vector<std::int16_t>(static_cast<std::size_t>(page.nbcases) + 1, 0)) ||
        !search.premiere(filling, &rng, 20000000)) {
        state.SkipWithError("no filling");
        return;
    }
    lichati lines;
    for (const lichati::lxnoeud *p = shape.head; p; p = p->next)
        lines.padd(p->text.adr());
    std::uniform_real_distribution<double> draw(0, 1);
    const int codes[7] = {120, 100, 95, 90, 85, 80, 75};
    std::int16_t i = 1;
    for (const lichati::lxnoeud *p = page.lichemcases.head; p && i <= page.nbcases; p = p->next, ++i) {
        if (draw(rng) >= 0.05)
            continue;
        const std::string name = p->text.adr();
        const std::size_t colon = name.find(':');
        clatichemin path;
        path.setchemin(name.substr(0, colon).c_str());
        gstring compact;
        path.givecompacte(compact);
        const int code = codes[rng() % 7];
        lines.padd((std::string(compact.adr()) + (name.substr(colon) == ":AB" ? "W" : "V") +
                    static_cast<char>('P' + filling[static_cast<std::size_t>(i)] - 1) + "K%" +
                    std::to_string(code))
                       .c_str());
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(gradetout(lines));
    state.counters["cells"] = page.nbcases;
}
BENCHMARK(BM_GradeSparseGivens)->Arg(12)->Unit(benchmark::kMillisecond);

// Sparse givens from the lattice's filling of period 3, 6% of the cells: many solutions, where the
// chains and trial do most of the work. One solve of the position.
void resousclairseme(benchmark::State &state, const grilleforme &forme) {
    std::mt19937 rng(3);
    std::vector<std::int16_t> givens(forme.cases() + 1, 0);
    for (std::size_t c = 1; c <= forme.cases(); ++c)
        if (rng() % 100 < 6)
            givens[c] = static_cast<std::int16_t>(forme.liens.classes[c] + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(resousposition(forme.liens, givens));
    state.counters["cells"] = static_cast<double>(forme.cases());
}

// On a large disc.
void BM_SolveSparsePeriodic(benchmark::State &state) {
    resousclairseme(state, grilleforme(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SolveSparsePeriodic)->Arg(25)->Arg(38)->Unit(benchmark::kMillisecond);

// On a parallelogram of 60 x 80 hexagons, about 9 900 cells: a second solution can lie far from
// the cells trial asks about, and proving those cells' values forced takes the learning search
// tens of thousands of failures.
void BM_SolveSparseParallelogram(benchmark::State &state) {
    resousclairseme(state, grilleforme(parallelogrammecentre(60, 80)));
}
BENCHMARK(BM_SolveSparseParallelogram)->Unit(benchmark::kMillisecond);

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
