#include <cstdio>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/host/DesktopHost.h"
#include "app/host/HostOptions.h"

// The desktop host: the window, the player's mouse and keys (or a script), and the game.
int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Decoded pictures are megabytes each and come and go with the chapters. A fixed threshold
    // keeps every block that large in its own mapping, given back the moment it is freed; glibc's
    // sliding threshold would move them into the heap, where freed ones stay resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    std::vector<std::string> arguments(argv + 1, argv + argc);
    HostOptionsParse parse = ParseHostOptions(arguments);
    if (parse.error) {
        std::fprintf(stderr, "morva: %s\n", parse.error->c_str());
        return kExitCannotStart;
    }
    if (parse.options.help) {
        std::fputs(HostUsage().c_str(), stdout);
        return kExitOk;
    }
    return RunDesktopHost(parse.options, argv[0]);
}
