#include "MorvaRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

MorvaRun::MorvaRun(const std::string& name) : dir_(fs::path(MORVA_E2E_WORK_DIR) / name) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

int MorvaRun::run(const std::string& script, const std::vector<std::string>& extraOptions) {
    std::ofstream(dir_ / "script.txt") << script;
    std::string command = std::string("cd '") + dir_.string() + "' && '" + MORVA_EXE +
                          "' --headless --fast --data-dir data --script script.txt";
    for (const auto& option : extraOptions) command += " '" + option + "'";
    command += " >stdout.txt 2>stderr.txt";
    int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string MorvaRun::errors() const { return ReadAll(dir_ / "stderr.txt"); }

std::optional<Json> MorvaRun::state(const std::string& name) const {
    if (!fs::exists(dir_ / name)) return std::nullopt;
    return ParseJson(ReadAll(dir_ / name));
}
