#pragma once
// SIGTERM and SIGINT close the window as its close button does, so that the game goes to the
// background and the store is flushed before the process ends. The handler only sets a flag
// (about all that is safe in a signal handler); the frame loop reads it between frames.
class QuitSignal {
public:
    // Installs the handlers for both signals and clears the flag.
    static void install();
    // A signal arrived since install().
    static bool raised();
};
