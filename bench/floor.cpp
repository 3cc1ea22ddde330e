// The cheapest possible program of the game's kind: an empty SDL2 window of the game's size that
// clears and presents every frame, drawn by the renderer the game would pick. The benchmark script
// measures the game against it.
//
//   domino_floor [--frames N] [--seconds S] [--print-startup-time]
#include "BenchWindow.h"

int main(int argc, char** argv) {
    BenchWindow window;
    window.name = "domino_floor";
    return window.Run(argc, argv);
}
