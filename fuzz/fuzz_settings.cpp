// The settings file: any bytes read at start-up, saved, and read again give the same settings.
// What the format normalises is already done by the first reading (grid number, cell size,
// flags, the play data joined from its pieces), so the two readings must agree in full.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/messagebox.h"
#include "shell/builtingrids.h"
#include "shell/settingsfile.h"
#include "shell/shellstate.h"

namespace {
// In a folder of its own in memory, so the saves' syncs cost nothing; every box is answered yes
// or ok.
void prepare() {
    static bool done = false;
    if (done)
        return;
    done = true;
    char folder[] = "/dev/shm/tikofuzzXXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0)
        std::abort();
    static const std::string made = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    grilledef("X");
    goodname.set("TIKO101");
    fidemopara.set("TIKO101.TXT");
    compidate.set("20261211");
    messageboxhook().answer = [](const boxcall &call) {
        return static_cast<short>((call.flags & 0xF) == box_yesno ? answer_yes : answer_ok);
    };
}

// What a run starts with before its settings file is read.
void defauts() {
    globish = 0;
    grillenjeu = 1;
    taillechoisie = 40;
    printop = 60;
    prinleft = 60;
    avechrono = 1;
    cavipozerini = 0;
    valuseram.clear();
    liguser.clear();
    for (durelapsed &d : resolutime)
        d.clear();
}

std::vector<std::string> reglages() {
    std::vector<std::string> all = {std::to_string(globish),      std::to_string(grillenjeu),
                                    std::to_string(taillechoisie), std::to_string(printop),
                                    std::to_string(prinleft),      std::to_string(avechrono),
                                    std::to_string(cavipozerini)};
    for (std::int16_t i = 1; i <= grinombre; ++i) {
        gstring data;
        grilluserfromram(data, i);
        all.push_back(data.adr());
        all.push_back(std::to_string(resolutime[i].getsec()));
    }
    for (const lichati::lxnoeud *p = liguser.head; p; p = p->next)
        all.push_back(p->text.adr());
    return all;
}

void lire() {
    defauts();
    messageboxhook().calls.clear();
    getparamuser();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    prepare();
    std::FILE *f = std::fopen(fidemopara.adr(), "wb");
    if (f == nullptr || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        std::abort();
    lire();
    const std::vector<std::string> first = reglages();
    if (!ecriparamusernew())
        return 0;
    lire();
    const std::vector<std::string> second = reglages();
    if (second == first)
        return 0;
    for (std::size_t k = 0; k < std::max(first.size(), second.size()); ++k)
        std::fprintf(stderr, "%zu: read '%s', reread '%s'\n", k, k < first.size() ? first[k].c_str() : "-",
                     k < second.size() ? second[k].c_str() : "-");
    std::abort();
    return 0;
}
