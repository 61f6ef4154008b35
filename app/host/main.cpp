#include <cstdio>
#include <string>
#include <vector>

#include "app/host/DesktopHost.h"
#include "app/host/HostOptions.h"

// The desktop host: the window, the player's mouse and keys (or a script), and the game.
int main(int argc, char** argv) {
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
