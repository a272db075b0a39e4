#pragma once

namespace app {

// The program's entry: with no arguments the windows, otherwise the
// headless command line. Returns the process exit status.
int RunGridvale(int argc, char* argv[]);

}  // namespace app
