// The game's settings reading and saving in a process of its own, run in the current folder, for
// the fault tests: they kill it in the middle of saves and read what it says.
//   savedriver start          reads the settings file as a start does
//   savedriver save yes|no    reads it, then saves, answering yes or no to every question
//   savedriver refs           writes the two files the loop alternates, as A.ref and B.ref
//   savedriver loop           reads it, says "ready", then saves A and B in turn until killed
//   savedriver puzzlerefs     keeps the two states of a puzzle the next loop alternates, as
//                             puzzles/A.ref and puzzles/B.ref
//   savedriver puzzleloop     says "ready", then keeps the puzzle in its two states in turn
//   savedriver puzzles        lists the kept puzzles, one code a line
// Every box is printed as "box FLAGS" and its text, ended by a line "end". The language of a run
// without the game's settings file is the desktop's.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktoplanguage.h"
#include "platform/messagebox.h"
#include "shell/builtingrids.h"
#include "shell/puzzlestore.h"
#include "shell/settingsfile.h"
#include "shell/shellstate.h"

namespace {

// A megabyte, so that a save takes long enough to be cut in its middle.
void etat(char lettre) {
    liguser.clear();
    const std::string line = "usr=" + std::string(30000, lettre);
    for (int k = 0; k < 35; ++k)
        liguser.padd(line.c_str());
    grillenjeu = lettre == 'a' ? 1 : 2;
    memogrilluser(1, lettre == 'a' ? "ABCKH" : "FEDK12");
    resolutime[1].clear();
    resolutime[1].ajoutsec(lettre == 'a' ? 61 : 3600);
}

// A puzzle file of some 35 kB, most of it a play state, which is written but not checked line by
// line as definition lines are: a save spends its time writing, and can be cut in its middle.
void puzzle(char lettre, fichierpuzzle &p) {
    p.code = "hex2/1/1";
    p.note = 1;
    p.etat = std::string(30000, lettre == 'a' ? 'A' : 'F');
    p.secondes = lettre == 'a' ? 61 : 3600;
    p.cases = 24;
    p.lignes.clear();
    for (int k = 0; k < 500; ++k)
        p.lignes.padd(lettre == 'a' ? "XA" : "XB");
}

void sauvecomme(const char *name, char lettre) {
    fidemopara.set(name);
    etat(lettre);
    ecriparamusernew();
}

} // namespace

int main(int argc, char **argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const short reponse = argc > 2 && std::strcmp(argv[2], "yes") == 0 ? answer_yes : answer_no;
    messageboxhook().answer = [reponse](const boxcall &call) {
        std::printf("box %u\n%s\nend\n", call.flags, call.text.c_str());
        std::fflush(stdout);
        return static_cast<short>((call.flags & 0xF) == box_yesno ? reponse : short{answer_ok});
    };
    grilledef("X");
    // The first run's language, as the game takes it.
    globish = static_cast<char>(!desktopisfrench());
    ceprog.set("TIKO101");
    goodname.set("TIKO101");
    compidate.set("20261211");
    if (mode == "refs") {
        sauvecomme("A.ref", 'a');
        sauvecomme("B.ref", 'b');
        return 0;
    }
    fichierpuzzle p;
    if (mode == "puzzlerefs") {
        for (const char lettre : {'a', 'b'}) {
            puzzle(lettre, p);
            gardepuzzle(p);
            std::rename("puzzles/hex2_1_1.txt", lettre == 'a' ? "puzzles/A.ref" : "puzzles/B.ref");
        }
        return 0;
    }
    if (mode == "puzzleloop") {
        std::printf("ready\n");
        std::fflush(stdout);
        for (char lettre = 'b';; lettre = lettre == 'a' ? 'b' : 'a') {
            puzzle(lettre, p);
            gardepuzzle(p);
        }
    }
    if (mode == "puzzles") {
        for (const puzzlegarde &g : puzzlesgardes())
            std::printf("%s\n", g.puzzle.code.c_str());
        return 0;
    }
    fidemopara.set("TIKO101.TXT");
    getparamuser();
    if (mode == "start")
        return 0;
    if (mode == "save")
        return ecriparamusernew() ? 0 : 1;
    if (mode != "loop")
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    // The first save changes the file.
    for (char lettre = grillenjeu == 1 ? 'b' : 'a';; lettre = lettre == 'a' ? 'b' : 'a') {
        etat(lettre);
        ecriparamusernew();
    }
}
