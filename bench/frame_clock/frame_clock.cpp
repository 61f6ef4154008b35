// When each frame reached the screen, as seen from outside a program: preloaded into the game or
// the bare program (LD_PRELOAD), it stands in for SDL_GL_SwapWindow and nanosleep, notes the
// monotonic clock, and hands each call on. At exit it writes to the file named by
// MORVA_FRAME_CLOCK one line an event, in nanoseconds:
//   swap T              a frame handed to SDL at T;
//   sleep DUE WOKE      the main thread asked to sleep until DUE and was running again at WOKE
//                       (the frame pacers of both sides sleep through std::this_thread).
// Both sides of the pacing figure are measured at the same calls, by the same code, with nothing
// of the game's own counting in it.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <vector>

namespace {

long long Now() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Event {
    long long at;   // the swap, or the end of the sleep
    long long due;  // the sleep's end as asked; 0 for a swap
};

struct Events {
    std::mutex lock;
    std::vector<Event> events;
    Events() { events.reserve(1 << 17); }
    ~Events() {
        const char* path = std::getenv("MORVA_FRAME_CLOCK");
        if (!path) return;
        if (std::FILE* out = std::fopen(path, "w")) {
            for (const Event& e : events) {
                if (e.due == 0) std::fprintf(out, "swap %lld\n", e.at);
                else std::fprintf(out, "sleep %lld %lld\n", e.due, e.at);
            }
            std::fclose(out);
        }
    }
    void add(Event e) {
        std::lock_guard hold(lock);
        events.push_back(e);
    }
};

Events& Noted() {
    static Events events;
    return events;
}

bool OnMainThread() { return syscall(SYS_gettid) == getpid(); }

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto real = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    Noted().add({Now(), 0});
    if (real) real(window);
}

extern "C" int nanosleep(const timespec* wanted, timespec* left) {
    static const auto real =
        reinterpret_cast<int (*)(const timespec*, timespec*)>(dlsym(RTLD_NEXT, "nanosleep"));
    if (!OnMainThread() || !wanted) return real(wanted, left);
    const long long due = Now() + wanted->tv_sec * 1'000'000'000LL + wanted->tv_nsec;
    const int result = real(wanted, left);
    Noted().add({Now(), due});
    return result;
}
