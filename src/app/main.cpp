#include <csignal>

#include "app/Application.h"

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    // Past a file size limit the write fails with its reason, as on a full
    // disk, instead of the signal killing the program mid-file.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    return app::RunGridvale(argc, argv);
}
