#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/messagebox.h"
#include "platform/windowobject.h"
#include "shell/hintplay.h"
#include "shell/playinput.h"
#include "tests/shell/gamedriver.h"

// The window can be made only once per process, and the pixel ratio is fixed when the platform
// starts: each measurement runs in a child process of this program at its ratio, which prints its
// figures for the benchmarks to report.

namespace {

using horloge = std::chrono::steady_clock;

double depuis(horloge::time_point start) {
    return std::chrono::duration<double>(horloge::now() - start).count();
}

// An empty cell of the grid in play and a number it allows.
std::int16_t casevide(std::int16_t &allowed) {
    clagripage &page = grilleram[0];
    page.ajustepossicase();
    for (std::int16_t c = 1; c <= page.nbcases; ++c) {
        if (page.getcaseval(c) != 0)
            continue;
        for (std::int16_t v = 1; v <= 6; ++v)
            if (page.isautorisee(c, v)) {
                allowed = v;
                return c;
            }
    }
    return 0;
}

// When the main window's first paint returned: on a screen its picture goes out then, and what the
// paint leaves for later (posted messages) is not part of it.
horloge::time_point premierepeinture{};
winproc procjeu = nullptr;

long procchrono(winhandle window, unsigned message, wparam w, lparam l) {
    const long result = procjeu(window, message, w, l);
    if (message == msg_paint && premierepeinture == horloge::time_point{})
        premierepeinture = horloge::now();
    return result;
}

// The child: start-up (the platform, the window, the grid) to the first painted window, in an
// empty folder so that no settings file is read; then clicks placing a number in an empty cell,
// each with the paint it asks for, the value taken back between them; then grid buttons, each
// loading a grid and painting the window. One line per kind: its name and the times in seconds.
int mesureenfant(const char *ratio, int clics, int grilles) {
    setenv("QT_SCALE_FACTOR", ratio, 1);
    messageboxhook().answer = [](const boxcall &) { return short{answer_yes}; };
    const auto start = horloge::now();
    if (!demarrejeuvide("tikobench"))
        return 1;
    procjeu = hwndmainwin->proc;
    hwndmainwin->proc = procchrono;
    if (!fenetreexposee())
        return 1;
    updatewin(hwndmainwin);
    if (premierepeinture == horloge::time_point{})
        premierepeinture = horloge::now();
    std::printf("startup %.9f\n", std::chrono::duration<double>(premierepeinture - start).count());

    std::int16_t allowed = 0;
    const std::int16_t cell = casevide(allowed);
    if (cell == 0)
        return 1;
    commande(static_cast<std::uint16_t>(13 + allowed));
    updatewin(hwndmainwin);
    std::printf("click");
    for (int k = 0; k < clics; ++k) {
        const auto t = horloge::now();
        cliccase(cell);
        updatewin(hwndmainwin);
        std::printf(" %.9f", depuis(t));
        commande(8);
        updatewin(hwndmainwin);
    }
    std::printf("\ngrid");
    constexpr std::uint16_t boutons[] = {33, 30, 32, 31, 29};
    for (int k = 0; k < grilles; ++k) {
        const auto t = horloge::now();
        commande(boutons[k % 5]);
        updatewin(hwndmainwin);
        std::printf(" %.9f", depuis(t));
    }
    // Hints on grid 3, the largest the buttons offer: the key's command to the painted window
    // with the hint's box shown, the hint put away between them. The first one also finds the
    // grid's solution.
    commande(32);
    updatewin(hwndmainwin);
    std::printf("\nhint");
    for (int k = 0; k < grilles; ++k) {
        const auto t = horloge::now();
        commande(identindice);
        updatewin(hwndmainwin);
        std::printf(" %.9f", depuis(t));
        rangeindice();
        updatewin(hwndmainwin);
    }
    std::printf("\n");
    return 0;
}

class mesures {
  public:
    std::map<std::string, std::vector<double>> temps;
};

constexpr int clicsparenfant = 400;
constexpr int grillesparenfant = 40;

// One run of a child at the ratio; empty figures when it failed.
mesures enfant(int ratio, int clics, int grilles) {
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    mesures m;
    if (n <= 0)
        return m;
    const std::string command = std::string("'") + self + "' --figures " + std::to_string(ratio) + " " +
                                std::to_string(clics) + " " + std::to_string(grilles);
    FILE *out = popen(command.c_str(), "r");
    if (out == nullptr)
        return m;
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
        text.append(buffer, got);
    if (pclose(out) != 0)
        return mesures{};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        for (double v; words >> v;)
            m.temps[kind].push_back(v);
    }
    return m;
}

// The clicks and grid buttons of one child per ratio.
const mesures &jeux(int ratio) {
    static std::map<int, mesures> done;
    const auto found = done.find(ratio);
    if (found != done.end())
        return found->second;
    return done[ratio] = enfant(ratio, clicsparenfant, grillesparenfant);
}

// Reports one figure per iteration.
void rapporte(benchmark::State &state, const std::vector<double> &figures) {
    if (figures.size() < static_cast<std::size_t>(state.max_iterations)) {
        state.SkipWithError("the child process gave no figures");
        return;
    }
    std::size_t k = 0;
    for (auto _ : state)
        state.SetIterationTime(figures[k++]);
}

// Each start-up in a new child.
void BM_StartUpToFirstPaint(benchmark::State &state) {
    for (auto _ : state) {
        const mesures m = enfant(static_cast<int>(state.range(0)), 0, 0);
        const auto found = m.temps.find("startup");
        if (found == m.temps.end() || found->second.empty()) {
            state.SkipWithError("the child process did not start");
            return;
        }
        state.SetIterationTime(found->second[0]);
    }
}
BENCHMARK(BM_StartUpToFirstPaint)
    ->ArgName("ratio")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_ClickToPainted(benchmark::State &state) {
    const mesures &m = jeux(static_cast<int>(state.range(0)));
    const auto found = m.temps.find("click");
    rapporte(state, found == m.temps.end() ? std::vector<double>{} : found->second);
}
BENCHMARK(BM_ClickToPainted)
    ->ArgName("ratio")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(clicsparenfant)
    ->Unit(benchmark::kMillisecond);

// A grid button: the grid loaded, its layers rebuilt and the window painted; grids 1 to 5 in turn.
void BM_GridButtonToPainted(benchmark::State &state) {
    const mesures &m = jeux(static_cast<int>(state.range(0)));
    const auto found = m.temps.find("grid");
    rapporte(state, found == m.temps.end() ? std::vector<double>{} : found->second);
}
BENCHMARK(BM_GridButtonToPainted)
    ->ArgName("ratio")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(grillesparenfant)
    ->Unit(benchmark::kMillisecond);

// The hint key on the largest grid the buttons offer: the next deduction found, its box shown
// and the window painted with its outlines.
void BM_HintToPainted(benchmark::State &state) {
    const mesures &m = jeux(static_cast<int>(state.range(0)));
    const auto found = m.temps.find("hint");
    rapporte(state, found == m.temps.end() ? std::vector<double>{} : found->second);
}
BENCHMARK(BM_HintToPainted)
    ->ArgName("ratio")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(grillesparenfant)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (argc == 5 && std::strcmp(argv[1], "--figures") == 0)
        return mesureenfant(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
