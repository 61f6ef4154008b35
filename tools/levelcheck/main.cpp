// levelcheck: plays every level of the catalogue with the real play scene in a headless engine and
// reports whether it can be won, in how few shots, and how wide its three-star window is. It fails
// (exit status 1), naming the level, when a level cannot be won with three stars in one shot, when
// its window is below its chapter's floor, or when a level is unfair.
// The physics core keeps its state in statics, so each level runs in a process of its own; as many
// run at once as there are cores.

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "levels/LevelCatalogue.h"
#include "tools/levelcheck/FileCheck.h"
#include "tools/levelcheck/HeadlessPlay.h"
#include "tools/levelcheck/JobOrder.h"
#include "editor/rules/LevelFairness.h"
#include "editor/rules/LevelReadability.h"
#include "tools/levelcheck/LevelReport.h"
#include "tools/levelcheck/LevelRules.h"
#include "tools/levelcheck/ShotSearch.h"
#include "tools/levelcheck/TargetTuner.h"

namespace {

// Relative to the working directory. ParseOptions writes here by default only after a check of
// every level, but reads the recorded shots from here whenever no --solutions is named.
constexpr const char* kSolutionsFile = "tools/levelcheck/solutions.txt";

// What the command line asked for. ParseOptions fills it and settles the defaults that depend on
// other options once the last argument is read, so until then an empty levels list, empty paths or
// a jobs count of 0 mean "not given".
struct Options {
    std::string assets = MORVA_ASSETS_DIR;
    // Written only after a check of every level, unless named.
    std::string solutions;
    // Follows the same rule as solutions: an empty path after ParseOptions means that main writes
    // no report.
    std::string report;
    std::string seconds = "tools/levelcheck/level-seconds.txt";
    // Zero or less is replaced by the number of cores at the end of ParseOptions. main divides by
    // it, so it must be at least 1 from then on.
    int jobs = 0;
    // Chapter and level, both from 0, while the command line and the output count from 1: the
    // level shown as 2-5 is {1, 4}.
    std::vector<std::pair<int, int>> levels;
    SearchOptions search;
    // A designer's aid instead of the check: where one level's standing targets would give a window.
    bool tune = false;
    std::pair<int, int> tuneLevel;
    // The fire step, slack, aims and angle step in here are worked out at the end of ParseOptions
    // from several options together; window, widest and reach are set as they are met.
    TuneOptions tuning;
    // Changes tried on the level before its targets are placed: row (from 1), field, value.
    struct Change {
        int row;
        std::string field;
        float value;
    };
    // Applied in the order given, so of two changes to the same field of the same row the later
    // one holds.
    std::vector<Change> changes;
    // Tune so that the object the level introduces is needed.
    bool tuneLesson = false;
    // A level file to prove instead of the catalogue.
    std::string file;
    // The shots recorded before this check, measured again.
    std::map<std::pair<int, int>, PlannedShot> recorded;
};

// The defaults are written out in this text by hand. Changing one in Options, TuneOptions or
// ParseOptions means changing it here as well.
void Usage() {
    std::puts(
        "usage: levelcheck [options] [FILE]\n"
        "  FILE               prove a level file (docs/level-format.md) instead of the catalogue\n"
        "  --assets DIR       the generated pictures (default: the build's assets)\n"
        "  --jobs N           levels checked at once (default: every core)\n"
        "  --level C-L        check only this level, shown numbering (1-1 .. 4-20); repeatable\n"
        "  --chapter C        check only this chapter (1..4); repeatable\n"
        "  --step DEGREES     aim step the windows are measured in (default 0.05)\n"
        "  --sweep DEGREES    look at every aim this far apart first and follow only the runs of\n"
        "                     wins it meets at the fine step (quicker; default: every aim)\n"
        "  --phases N         fire times tried on levels with orbits (default 8)\n"
        "  --slack N          steps early and late a shot must also work where anything moves\n"
        "                     (default 4)\n"
        "  --solutions FILE   where the winning shots go, other levels' lines kept (default, after\n"
        "                     a check of every level:\n"
        "                     tools/levelcheck/solutions.txt)\n"
        "  --report FILE      where the Markdown report goes (default, after a check of every\n"
        "                     level: docs/levels-report.md)\n"
        "  --tune C-L         instead of the check: propose places for the level's standing targets,\n"
        "                     as near as can be, that give one shot a wanted three-star window\n"
        "    --tune-window DEG    the window wanted (default 2)\n"
        "    --tune-widest DEG    and no wider than this (default: any)\n"
        "    --tune-aim DEG       around this aim (default 0) ...\n"
        "    --tune-span DEG      ... this far either way (default 10)\n"
        "    --tune-tick N        fired at this step (default the first of a steady aim, and the\n"
        "                         slack added where anything moves)\n"
        "    --tune-reach PX      a target moves at most this far (default 70)\n"
        "    --tune-lesson        and so that the object the level introduces is needed (and, a\n"
        "                         teleporter, used)\n"
        "    --set ROW:FIELD=V    first change row ROW (from 1) of the level: x, y, mass, range,\n"
        "                         start, speed or radius (of its orbit); repeatable\n"
        "  --seconds FILE     each level's CPU seconds in the last run: the slowest start first\n"
        "                     (default tools/levelcheck/level-seconds.txt; updated after the run)\n"
        "exit status: 0 when every level checked passes, 1 when one fails (named on the output),\n"
        "2 on bad options");
}

// Returns false at the first bad option, upon which main prints the usage and exits with 2. --help
// leaves the program from inside the loop with status 0, without looking at the arguments after
// it.
bool ParseOptions(int argc, char** argv, Options* options) {
    double tuneAim = 0, tuneSpan = 10;
    // -1 stands for "not given", since 0 is a step that can be asked for.
    int tuneTick = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches none of its branches and ends up in
        // the final else, which reports it as incomplete. This also keeps argv[++i] within bounds.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            Usage();
            std::exit(0);
        } else if (arg == "--assets" && hasValue) {
            options->assets = argv[++i];
        } else if (arg == "--jobs" && hasValue) {
            options->jobs = std::atoi(argv[++i]);
        } else if (arg == "--level" && hasValue) {
            int c = 0, l = 0;
            if (std::sscanf(argv[++i], "%d-%d", &c, &l) != 2 || c < 1 || c > core::kChapterCount || l < 1 ||
                l > core::kLevelsPerChapter)
                return false;
            options->levels.push_back({c - 1, l - 1});
        } else if (arg == "--chapter" && hasValue) {
            const int c = std::atoi(argv[++i]);
            if (c < 1 || c > core::kChapterCount) return false;
            for (int l = 0; l < core::kLevelsPerChapter; ++l) options->levels.push_back({c - 1, l});
        } else if (arg == "--step" && hasValue) {
            options->search.angleStep = std::atof(argv[++i]);
            // The test is negated so that NaN, which atof can return, is refused along with zero
            // and negative steps. Text that is no number reads as 0 and is refused too.
            if (!(options->search.angleStep > 0)) return false;
        } else if (arg == "--sweep" && hasValue) {
            options->search.sweepStep = std::atof(argv[++i]);
            // Zero is allowed here, unlike for --step: the sweep is optional, and without one
            // every aim is looked at.
            if (!(options->search.sweepStep >= 0)) return false;
        } else if (arg == "--slack" && hasValue) {
            options->search.slackTicks = std::atoi(argv[++i]);
            if (options->search.slackTicks < 0) return false;
        } else if (arg == "--phases" && hasValue) {
            options->search.phases = std::atoi(argv[++i]);
            if (options->search.phases < 1) return false;
        } else if (arg == "--tune" && hasValue) {
            int c = 0, l = 0;
            if (std::sscanf(argv[++i], "%d-%d", &c, &l) != 2 || c < 1 || c > core::kChapterCount || l < 1 ||
                l > core::kLevelsPerChapter)
                return false;
            options->tune = true;
            options->tuneLevel = {c - 1, l - 1};
        } else if (arg == "--tune-window" && hasValue) {
            options->tuning.window = std::atof(argv[++i]);
        } else if (arg == "--tune-widest" && hasValue) {
            options->tuning.widest = std::atof(argv[++i]);
        } else if (arg == "--tune-aim" && hasValue) {
            tuneAim = std::atof(argv[++i]);
        } else if (arg == "--tune-span" && hasValue) {
            tuneSpan = std::atof(argv[++i]);
        } else if (arg == "--tune-tick" && hasValue) {
            tuneTick = std::atoi(argv[++i]);
        } else if (arg == "--set" && hasValue) {
            // Room for the 15 letters that the format below lets through and the closing null; the
            // two numbers must change together.
            char field[16] = {};
            Options::Change change;
            // "2:x=120" gives row 2, field "x" and value 120. The field takes lower-case letters
            // only. Whether the row and the field exist is found out in Tune, where the level is
            // at hand.
            if (std::sscanf(argv[++i], "%d:%15[a-z]=%f", &change.row, field, &change.value) != 3 || change.row < 1)
                return false;
            change.field = field;
            options->changes.push_back(change);
        } else if (arg == "--tune-lesson") {
            options->tuneLesson = true;
        } else if (arg == "--tune-reach" && hasValue) {
            options->tuning.reach = static_cast<float>(std::atof(argv[++i]));
        } else if (arg == "--solutions" && hasValue) {
            options->solutions = argv[++i];
        } else if (arg == "--report" && hasValue) {
            options->report = argv[++i];
        } else if (arg == "--seconds" && hasValue) {
            options->seconds = argv[++i];
        } else if (arg.rfind("--", 0) != 0 && options->file.empty()) {
            // The first argument without a leading "--" is the level file; a second one falls
            // through to the error below.
            options->file = arg;
        } else {
            std::fprintf(stderr, "levelcheck: unknown or incomplete option '%s'\n", arg.c_str());
            return false;
        }
    }
    // Done after the loop so that the order of the options does not matter: --slack or --step may
    // come after --tune. The level is sure to be within the catalogue's bounds, as --tune checked
    // its numbers.
    if (options->tune) {
        const LevelData& level = *levels::FindLevel(options->tuneLevel.first, options->tuneLevel.second);
        const bool moving = levelcheck::LevelMoves(level);
        options->tuning.slackTicks = moving ? options->search.slackTicks : 0;
        // Without --tune-tick the shot is put off by the slack, so that even the earliest step
        // tried is not before the steady aim. With a slack of 4 on a moving level it is fired at
        // kSteadyAimTick + 4, and the steps from kSteadyAimTick to kSteadyAimTick + 8 must do.
        options->tuning.fireTick =
            tuneTick >= 0 ? tuneTick : HeadlessPlay::kSteadyAimTick + options->tuning.slackTicks;
        // An aim of 3 with a span of 10 looks at -7 to 13 degrees.
        options->tuning.aimFrom = tuneAim - tuneSpan;
        options->tuning.aimTo = tuneAim + tuneSpan;
        options->tuning.angleStep = options->search.angleStep;
    }
    // Must come before the recorded shots are read, because it may fill in the path they are read
    // from. With levels named, a path left empty stays empty and main then writes no such file.
    if (options->levels.empty()) {
        for (int c = 0; c < core::kChapterCount; ++c)
            for (int l = 0; l < core::kLevelsPerChapter; ++l) options->levels.push_back({c, l});
        if (options->solutions.empty()) options->solutions = kSolutionsFile;
        if (options->report.empty()) options->report = "docs/levels-report.md";
    }
    // Read now, before main overwrites the same file. When nothing is to be written the usual file
    // is still read, so a check of a few levels also measures their recorded shots.
    std::ifstream recorded(options->solutions.empty() ? kSolutionsFile : options->solutions);
    // Records of several shots are passed over, as CheckInChild measures the window around a
    // single shot. They stay in the file unless their level gets a new verdict.
    for (const Solution& solution : levelcheck::ReadSolutions(recorded, nullptr))
        if (solution.shots.size() == 1) options->recorded[{solution.chapter, solution.level}] = solution.shots.front();
    // hardware_concurrency returns 0 when it cannot tell the number of cores, hence the lower
    // bound of 1.
    if (options->jobs <= 0) options->jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return true;
}

// The child's whole life: one level, its progress and verdict written as lines to `out`.
[[noreturn]] void CheckInChild(int chapter, int level, const Options& options, int out) {
    // The newline ends a message: main gathers what it reads until it meets one. _exit is used
    // throughout the child so that the exit handlers and stdio buffers copied from the parent by
    // the fork are not run or flushed here.
    auto say = [out](const std::string& line) {
        const std::string text = line + "\n";
        if (write(out, text.data(), text.size()) < 0) _exit(3);
    };
    std::string error;
    if (!HeadlessPlay::StartEngine(options.assets, &error)) {
        say("error " + error);
        // main takes a non-zero status as a check that did not finish; the error line sent before
        // it is passed on to stderr with the level's address.
        _exit(2);
    }
    const LevelData* data = levels::FindLevel(chapter, level);
    LevelVerdict verdict;
    {
        // Lives in a block of its own so that it is destroyed before StopEngine is called below.
        HeadlessPlay play;
        const std::vector<levelcheck::Lesson> lessons = levelcheck::LessonsOf(chapter, level);
        // The search counts as one part and each lesson as another. With one lesson there are two
        // parts, so a search that is half done is shown as 25 per cent.
        const double parts = 1.0 + static_cast<double>(lessons.size());
        const LevelBuilder build = [chapter, level](HeadlessPlay& p) { p.BuildCatalogueLevel(chapter, level); };
        verdict = levelcheck::SearchLevel(play, *data, build, options.search, [&say, parts](double done) {
            say("progress " + std::to_string(static_cast<int>(done / parts * 100)));
        });
        // The object the level introduces, moved off the field: no aim of the window may still take
        // three stars.
        for (std::size_t k = 0; k < lessons.size() && verdict.threeStars; ++k) {
            // Taken from the catalogue's level anew for each lesson, so with two lessons each
            // window is measured with just one object out of the way. The loop is skipped when the
            // level has no three-star shot, as there is no window to compare with.
            const LevelData without = levelcheck::WithoutLesson(*data, lessons[k]);
            verdict.lessonWindows.push_back(
                {lessons[k], levelcheck::WindowLeft(play, [&without](HeadlessPlay& p) { p.BuildLevel(without); },
                                                    verdict, options.search)});
            say("progress " + std::to_string(static_cast<int>((1 + k) / parts * 100)));
        }
        // The shot recorded before, measured again around its own aim.
        const auto recorded = options.recorded.find({chapter, level});
        if (recorded != options.recorded.end()) {
            // The same rule as for the tuner: where nothing moves, firing a few steps early or
            // late is not asked for.
            const int slack = verdict.moving ? options.search.slackTicks : 0;
            const auto edges = levelcheck::WindowAround(play, build, recorded->second, slack, options.search);
            verdict.recordMeasured = true;
            verdict.recordTakesThreeStars = edges.has_value();
            // Signed: a recorded angle of 10.4 in a window whose middle is 10.1 gives 0.3. Without
            // a window the offset keeps its default, and recordTakesThreeStars tells the two cases
            // apart.
            if (edges) verdict.recordOffset = recorded->second.angle - edges->Middle();
        }
    }
    // Needed on the other side of the pipe: main prints its result line with the address held in
    // the verdict.
    verdict.chapter = chapter;
    verdict.level = level;
    say(levelcheck::VerdictLine(verdict));
    HeadlessPlay::StopEngine();
    _exit(0);
}

// One running check as main sees it. The pipe's read end is the key in the map of running
// children, the pid is needed to collect the exit status, and chapter and level, from 0, say whose
// result it is.
struct Child {
    pid_t pid;
    int chapter, level;
    std::string pending;  // a line not yet complete
};

// Turns the numbering from 0 into the one shown to people: (0, 4) gives "1-5".
std::string Address(int chapter, int level) { return std::to_string(chapter + 1) + "-" + std::to_string(level + 1); }

// Works on a changed copy of one level: the --set changes first, then the fairness check, then the
// search for places, whose answer is only printed. It plays a single level and so needs no child
// process. Returns main's exit status: 0 with a proposal, 1 when the engine does not start, the
// change is unfair or no places are found, 2 when a change names a row or field that is not there.
int Tune(const Options& options) {
    std::string error;
    if (!HeadlessPlay::StartEngine(options.assets, &error)) {
        std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
        return 1;
    }
    const auto [chapter, level] = options.tuneLevel;
    LevelData changed = *levels::FindLevel(chapter, level);
    for (const Options::Change& change : options.changes) {
        if (change.row > static_cast<int>(changed.objects.size())) {
            std::fprintf(stderr, "levelcheck: the level has no row %d\n", change.row);
            return 2;
        }
        // Rows count from 1 and ParseOptions refuses anything lower, so only the upper end is
        // checked above.
        LevelObject& o = changed.objects[static_cast<std::size_t>(change.row - 1)];
        // The three orbit fields match only on an object that has an orbit. On any other object
        // they end in the error below, like an unknown name.
        const std::string& f = change.field;
        if (f == "x") o.position.x = change.value;
        else if (f == "y") o.position.y = change.value;
        else if (f == "mass") o.mass = change.value;
        else if (f == "range") o.range = change.value;
        else if (o.orbit && f == "start") o.orbit->startAngle = change.value;
        else if (o.orbit && f == "speed") o.orbit->speed = change.value;
        else if (o.orbit && f == "radius") o.orbit->radius = change.value;
        else {
            std::fprintf(stderr, "levelcheck: row %d has no field '%s'\n", change.row, f.c_str());
            return 2;
        }
    }
    // The changed level is checked, not the catalogue's. A fault is passed over when its text
    // contains the word "target", so the wording of the fairness rules matters here.
    for (const FairnessFault& fault : levelcheck::CheckFairness(changed)) {
        // Targets are placed fairly by the tuner; any other fault makes the change useless.
        if (fault.text.find("target") == std::string::npos) {
            std::printf("tune %s: the change is unfair: %s\n", Address(chapter, level).c_str(), fault.text.c_str());
            return 1;
        }
    }
    TuneOptions tuning = options.tuning;
    if (options.tuneLesson) {
        for (const levelcheck::Lesson lesson : levelcheck::LessonsOf(chapter, level)) {
            // Made from the changed level, so that the --set changes hold with and without the
            // object alike. A level that introduces nothing leaves withoutLesson empty, and
            // --tune-lesson then has no effect.
            tuning.withoutLesson = levelcheck::WithoutLesson(changed, lesson);
            tuning.mustTeleport = tuning.mustTeleport || lesson == levelcheck::Lesson::Teleporter;
        }
    }
    TuneResult result;
    {
        HeadlessPlay play;
        result = levelcheck::TuneTargets(play, changed, tuning);
    }
    HeadlessPlay::StopEngine();
    if (!result.found) {
        std::printf("tune %s: no places within %.0f px give %.2f°\n", Address(chapter, level).c_str(),
                    options.tuning.reach, options.tuning.window);
        return 1;
    }
    std::printf("tune %s: window %.2f° around %.2f° at step %d, targets moved at most %.0f px:",
                Address(chapter, level).c_str(), result.window, result.centreAim, options.tuning.fireTick,
                result.moved);
    // In the level's list order and rounded to whole pixels: a place at 120.4, 88.6 is printed as
    // {120, 89}.
    for (const engine::Vec2& at : result.targets) std::printf(" {%.0f, %.0f}", at.x, at.y);
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        Usage();
        return 2;
    }
    // Tuning comes first, so a level file given along with --tune is not looked at.
    if (options.tune) return Tune(options);
    if (!options.file.empty()) return levelcheck::CheckLevelFileWithEngine(options.file, options.assets, options.search);

    // Both sets of rules are run on the level data alone, before any engine or child is started. A
    // fault does not stop the run: the level is still played, and the fault is counted among the
    // failures at the end.
    std::vector<std::string> faults;
    for (const auto& [chapter, level] : options.levels)
        for (const auto& check : {levelcheck::CheckFairness, levelcheck::CheckReadability})
            for (const FairnessFault& fault : check(*levels::FindLevel(chapter, level)))
                faults.push_back(Address(chapter, level) + ": " + fault.text);
    for (const std::string& fault : faults) std::printf("unfair %s\n", fault.c_str());

    levelcheck::LevelSeconds seconds = levelcheck::ReadSeconds(options.seconds);
    // A long level started last would keep one core busy while the others stand idle, so the
    // slowest of the last run go first. This changes the order of options.levels, but the verdicts
    // are kept in a map sorted by address.
    levelcheck::SlowestFirst(options.levels, seconds);

    std::map<int, Child> running;  // by pipe
    std::map<std::pair<int, int>, LevelVerdict> verdicts;
    std::size_t next = 0, done = 0;
    bool failed = false;
    double cpuSeconds = 0;  // of every child, to see how well the jobs kept the cores busy
    const auto started = std::chrono::steady_clock::now();
    // Each round fills the free job slots, waits for output from any child, then reads once from
    // every pipe that is ready. It ends when no level is waiting and no child is left.
    while (next < options.levels.size() || !running.empty()) {
        while (next < options.levels.size() && static_cast<int>(running.size()) < options.jobs) {
            const auto [chapter, level] = options.levels[next++];
            int fds[2];
            if (pipe(fds) != 0) {
                std::perror("levelcheck: pipe");
                return 1;
            }
            // Empties the buffer before the fork, so that the child does not inherit a copy of
            // unwritten text that could be printed twice.
            std::fflush(stdout);
            // The child gets a copy of the whole process, so the options reach it without being
            // sent; only its results need the pipe.
            const pid_t pid = fork();
            if (pid < 0) {
                std::perror("levelcheck: fork");
                return 1;
            }
            if (pid == 0) {
                close(fds[0]);
                // Does not return, so the child never gets into the parent's loop.
                CheckInChild(chapter, level, options, fds[1]);
            }
            // The parent must give up its copy of the write end, or read would never report the
            // end of the pipe after the child exits. Doing it before the next fork also keeps
            // later children from inheriting it.
            close(fds[1]);
            running[fds[0]] = Child{pid, chapter, level, {}};
        }
        // Built anew each round, as children come and go between rounds.
        std::vector<pollfd> watched;
        for (const auto& [fd, child] : running) watched.push_back({fd, POLLIN, 0});
        // The timeout of -1 waits as long as it takes. When a signal interrupts the wait, the
        // round simply starts again.
        if (poll(watched.data(), watched.size(), -1) < 0) continue;
        for (const pollfd& p : watched) {
            // A hang-up counts as ready too: a child that has exited leaves no new data, and it is
            // the read returning 0 that leads to its being collected below.
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Child& child = running[p.fd];
            char buffer[4096];
            const ssize_t n = read(p.fd, buffer, sizeof buffer);
            if (n > 0) {
                // A read may end in the middle of a line or hold several. If "progress 4" comes
                // first and "0" with its newline in the next read, nothing is handled until the
                // line "progress 40" is whole.
                child.pending.append(buffer, static_cast<std::size_t>(n));
                std::size_t end;
                while ((end = child.pending.find('\n')) != std::string::npos) {
                    const std::string line = child.pending.substr(0, end);
                    child.pending.erase(0, end + 1);
                    if (auto verdict = levelcheck::ParseVerdictLine(line)) {
                        verdicts[{child.chapter, child.level}] = *verdict;
                    } else if (line.rfind("progress ", 0) == 0) {
                        // Skips the nine characters of "progress ". The carriage return leaves the
                        // cursor on the same line, so the next output is written over this one.
                        std::printf("  %s %s%%\r", Address(child.chapter, child.level).c_str(), line.c_str() + 9);
                        std::fflush(stdout);
                    } else {
                        std::fprintf(stderr, "levelcheck: %s: %s\n", Address(child.chapter, child.level).c_str(),
                                     line.c_str());
                    }
                }
                // There may be more to come from this child; what follows is for a pipe that has
                // ended.
                continue;
            }
            close(p.fd);
            int status = 0;
            rusage usage{};
            // wait4 rather than waitpid, because it also hands back the resources used by this one
            // child. It leaves no zombie behind and gives the status tested below.
            wait4(child.pid, &status, 0, &usage);
            // User and system time together, with the microseconds turned into seconds: 3 s and
            // 500000 µs make 3.5.
            const double childCpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            cpuSeconds += childCpu;
            seconds[{child.chapter, child.level}] = childCpu;
            ++done;
            const auto found = verdicts.find({child.chapter, child.level});
            // A verdict alone is not enough: a child that sent one and then crashed, for instance
            // while stopping the engine, still counts as not finished and makes the run fail.
            if (found == verdicts.end() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::printf("[%zu/%zu] %s: the check did not finish\n", done, options.levels.size(),
                            Address(child.chapter, child.level).c_str());
                failed = true;
            } else {
                const LevelVerdict& v = found->second;
                const std::string won = v.winnable ? "won in " + std::to_string(v.shotsToWin) : "NOT WINNABLE";
                std::printf("[%zu/%zu] %s: %s, best single shot %d, three-star window %.2f° (slack -%d/+%d), "
                            "win window %.2f° (%.1f s)\n",
                            done, options.levels.size(), Address(v.chapter, v.level).c_str(), won.c_str(),
                            v.bestSingleScore, v.threeStarWindow, v.slackEarlier, v.slackLater, v.winWindow, childCpu);
            }
            std::fflush(stdout);
            // Has to be done before the next round opens pipes, since the system may give the
            // number just closed to a new one. The reference child is invalid from here on.
            running.erase(p.fd);
        }
    }

    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The last figure compares the time taken with a perfect sharing out. 100 s on the clock with
    // 8 jobs and 640 s of CPU is 80 s per job, so it shows 1.250; 1 would mean that every job was
    // busy throughout.
    std::printf("checked %zu levels in %.1f s with %d jobs; %.1f s of CPU, %.1f s per job; wall ÷ that %.3f\n",
                options.levels.size(), wallSeconds, options.jobs, cpuSeconds, cpuSeconds / options.jobs,
                cpuSeconds > 0 ? wallSeconds * options.jobs / cpuSeconds : 0.0);

    // Holds the times read at the start with those of this run put over them, so a check of a few
    // levels does not drop the other entries it read.
    levelcheck::WriteSeconds(options.seconds, seconds);

    // Where the recorded shots are written anew, each checked level's record becomes its new middle.
    for (auto& [address, v] : verdicts) {
        // Without a solutions file to write, the old record stays in force, so its measurement is
        // left in the verdict for CheckFailures.
        if (options.solutions.empty() || !v.recordMeasured) continue;
        if (!v.recordTakesThreeStars || std::abs(v.recordOffset) > levelcheck::kMiddleTolerance)
            std::printf("note %s: the recorded shot %s; recorded anew\n", Address(v.chapter, v.level).c_str(),
                        v.recordTakesThreeStars ? ("lay " + std::to_string(v.recordOffset) + "° off the middle of its window").c_str()
                                                : "no longer took three stars");
        // Changes the verdict in the map itself, and must come before the copies below are made:
        // the failures and the report then no longer see a measurement of a record that is being
        // replaced.
        v.recordMeasured = false;
    }
    std::vector<LevelVerdict> ordered;
    for (const auto& [address, verdict] : verdicts) ordered.push_back(verdict);
    // Made twice because the report is handed the unfairness faults separately, while the list
    // that decides the exit status has to include them.
    const std::vector<std::string> checkFaults = levelcheck::CheckFailures(ordered, {});
    const std::vector<std::string> failures = levelcheck::CheckFailures(ordered, faults);

    if (!options.solutions.empty()) {
        // A check of some levels keeps the recorded shots of the others.
        std::map<std::pair<int, int>, LevelVerdict> kept = verdicts;
        std::ifstream existing(options.solutions);
        for (const Solution& old : levelcheck::ReadSolutions(existing, nullptr)) {
            LevelVerdict v;
            v.chapter = old.chapter;
            v.level = old.level;
            v.winnable = true;
            v.shotsToWin = static_cast<int>(old.shots.size());
            v.solution = old.shots;
            // insert leaves an entry that is already there alone, so a level checked now keeps its
            // new verdict and the old record fills in only for the rest. That includes a level
            // whose child ended without sending a verdict.
            kept.insert({{old.chapter, old.level}, v});
        }
        // The same file is opened for writing next, which empties it, so everything kept must have
        // been read by now.
        existing.close();
        std::vector<LevelVerdict> all;
        for (const auto& [address, verdict] : kept) all.push_back(verdict);
        std::ofstream solutions(options.solutions);
        levelcheck::WriteSolutions(solutions, all);
        if (!solutions) {
            std::fprintf(stderr, "levelcheck: could not write %s\n", options.solutions.c_str());
            return 1;
        }
    }
    if (!options.report.empty()) {
        std::ofstream report(options.report);
        levelcheck::WriteMarkdownReport(report, ordered, faults, checkFaults, options.search);
        if (!report) {
            std::fprintf(stderr, "levelcheck: could not write %s\n", options.report.c_str());
            return 1;
        }
    }

    std::printf("three-star windows by chapter (narrowest / median / widest):");
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter) {
        // A chapter with no levels counted in its spread is left out of the line.
        const WindowSpread spread = levelcheck::ChapterWindows(ordered, chapter);
        if (spread.levels > 0)
            std::printf("  %d: %.2f / %.2f / %.2f", chapter + 1, spread.narrowest, spread.median, spread.widest);
    }
    std::printf("\n");
    for (const std::string& failure : failures) std::printf("FAIL %s\n", failure.c_str());
    // The condition takes in both parts of the "or": a child that did not finish fails the run
    // even when no verdict breaks a rule.
    return failed || !failures.empty() ? 1 : 0;
}
