#pragma once
// "movara --play-stretch N": plays exercise N once in a window, with its notice, voice,
// holds and title as a session shows them, so that content authors can check an exercise.
// The user's settings are neither read nor changed.

namespace movara::shell {

// Runs the demo; the exit status: 0 played, 2 no such exercise.
int RunStretchDemo(int argc, char** argv, int stretchNumber);

}  // namespace movara::shell
