/*
 * Holds one process-wide hook and copies its non-zero answers into errno, so callers can treat an
 * injected failure like a real one; without a hook, calls proceed.
 */
#include "engine/platform/FileFaults.h"

#include <cerrno>
#include <utility>

namespace engine {

namespace {
FileFaultHook& installedHook() {
    static FileFaultHook hook;
    return hook;
}
}  // namespace

void SetFileFaultHook(FileFaultHook hook) { installedHook() = std::move(hook); }

int InjectedFileFault(FileCall call, const std::string& path) {
    const FileFaultHook& hook = installedHook();
    if (!hook) return 0;
    const int error = hook(call, path);
    if (error != 0) errno = error;
    return error;
}

}  // namespace engine
