/*
 * Passes the command line to RunGridvale and returns its exit code.
 */
#include "shell/Application.h"

int main(int argc, char* argv[]) {
    return shell::RunGridvale(argc, argv);
}
