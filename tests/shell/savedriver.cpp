// The game's settings reading and saving in a process of its own, run in the current folder, for
// the fault tests: they kill it in the middle of saves and read what it says.
//   savedriver start          reads the settings file as a start does
//   savedriver save yes|no    reads it, then saves, answering yes or no to every question
//   savedriver refs           writes the two files the loop alternates, as A.ref and B.ref
//   savedriver loop           reads it, says "ready", then saves A and B in turn until killed
// Every box is printed as "box FLAGS" and its text, ended by a line "end". The language of a run
// without the game's settings file is the desktop's.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktoplanguage.h"
#include "platform/messagebox.h"
#include "shell/builtingrids.h"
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
