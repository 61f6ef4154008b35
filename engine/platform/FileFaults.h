#pragma once

#include <functional>
#include <string>

namespace engine {

// The game's own file code asks here before each open, read and write it makes, so that tests
// can make one of them fail on purpose (an I/O error, a full disk, a file that cannot be opened)
// and see what the game does with it. Nothing is installed in the game itself: every call runs.
enum class FileCall { Open, Read, Write };

// Answers the errno value the call should fail with, or 0 to let it run.
using FileFaultHook = std::function<int(FileCall call, const std::string& path)>;

// Installs (or, with an empty hook, removes) the tests' hook.
void SetFileFaultHook(FileFaultHook hook);

// 0 when the call may run; otherwise the errno it fails with, which is also left in errno.
int InjectedFileFault(FileCall call, const std::string& path);

}  // namespace engine
