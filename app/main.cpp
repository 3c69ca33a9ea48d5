/*
 * Runs the option checks first, and starts the game only when none answered.
 */
#include "app/gameoptions.h"
#include "shell/startup.h"

int main(int argc, char **argv) {
    const int answered = gameoptions(argc, argv);
    if (answered >= 0)
        return answered;
    return WinMain(argc, argv);
}
