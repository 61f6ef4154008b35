/*
 * Turns search verdicts into text for three uses: a solutions file for replaying shots,
 * single-line records that carry a whole verdict as words, and a Markdown report for people. The
 * first two have a reader here beside the writer, and each pair must change together, since fields
 * are known only by their order. Stored addresses count from 0, while Address shows them from 1.
 * The report computes its chapter figures from the verdicts but takes the lists of faults
 * ready-made from the caller.
 */
#include "tools/levelcheck/LevelReport.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "core/Units.h"
#include "tools/levelcheck/LevelRules.h"

namespace {

// The buffer holds 31 characters and the terminator; snprintf cuts off anything longer instead of
// overrunning it.
std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Four decimals, for aims that are fired again and for values read back; Degrees below rounds to
// two and adds the sign, for people only.
std::string Angle(double degrees) { return Fixed(degrees, 4); }
std::string Degrees(double degrees) { return Fixed(degrees, 2) + "°"; }

// Shown numbering starts at 1: chapter 0, level 9 becomes "1-10".
std::string Address(int chapter, int level) { return std::to_string(chapter + 1) + "-" + std::to_string(level + 1); }

// Takes its own copy because it sorts. An even count averages the middle pair: 1, 2, 4, 9 gives (2
// + 4) / 2 = 3. An empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Without a three-star shot there is nothing to time, and where nothing moves the moment of firing
// does not matter, so ticks are shown only for moving levels.
std::string Slack(const LevelVerdict& v) {
    if (!v.threeStars) return "-";
    if (!v.moving) return "any time";
    // The measurement stops at kSlackMeasuredUpTo, so a side that reaches it is a lower bound and
    // gets a "+" after its number.
    auto side = [](int ticks) { return ticks >= levelcheck::kSlackMeasuredUpTo ? std::to_string(ticks) + "+" : std::to_string(ticks); };
    return "−" + side(v.slackEarlier) + " / +" + side(v.slackLater);
}

}  // namespace

void levelcheck::WriteSolutions(std::ostream& out, const std::vector<LevelVerdict>& verdicts) {
    out << "# Winning shots per level, found by levelcheck: chapter level, then for each shot the\n"
           "# steps waited before firing and the aim in degrees (counter-clockwise from straight ahead).\n"
           "# A three-star shot is the middle of its window.\n";
    for (const LevelVerdict& verdict : verdicts) {
        // A level without a winning shot gets no line at all, so a reader must not expect one line
        // per level.
        if (verdict.solution.empty() || !verdict.winnable) continue;
        out << verdict.chapter << ' ' << verdict.level;
        // Written as wait and aim pairs after the address, the order in which ReadSolutions takes
        // them.
        for (const PlannedShot& shot : verdict.solution) out << ' ' << shot.waitTicks << ' ' << Angle(shot.angle);
        // The shown address and the window follow a '#', so ReadSolutions drops them along with
        // the other comments.
        if (verdict.threeStars)
            out << "  # " << Address(verdict.chapter, verdict.level) << ", window " << Degrees(verdict.threeStarWindow);
        out << '\n';
    }
}

// Reads what WriteSolutions writes. A bad line is counted and skipped without ending the read, so
// the good lines around it still come back, in file order.
std::vector<Solution> levelcheck::ReadSolutions(std::istream& in, int* badLines) {
    std::vector<Solution> solutions;
    int bad = 0;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        std::istringstream fields(line);
        Solution solution;
        if (!(fields >> solution.chapter)) continue;  // blank or comment only
        if (!(fields >> solution.level)) {
            ++bad;
            continue;
        }
        PlannedShot shot;
        while (fields >> shot.waitTicks >> shot.angle) solution.shots.push_back(shot);
        // The pair loop stops at the first failed read, and eof() tells the end of the line from a
        // word that is no number: "0 3 120 45.5 x" stops at the x and is bad. Spaces left in front
        // of a removed comment do no harm, as skipping them reaches the end. An address without a
        // shot is bad too.
        if (solution.shots.empty() || !fields.eof()) {
            ++bad;
            continue;
        }
        solutions.push_back(solution);
    }
    if (badLines) *badLines = bad;
    return solutions;
}

// Writes one verdict as words divided by spaces, flags as 0 or 1. The two lists of varying length,
// shots and lesson windows, each follow their own count, so the reader knows where they end.
// Angles are rounded to four decimals, so a verdict read back can differ slightly from the one
// written.
std::string levelcheck::VerdictLine(const LevelVerdict& v) {
    std::ostringstream line;
    line << "verdict " << v.chapter << ' ' << v.level << ' ' << v.winnable << ' ' << v.shotsToWin << ' '
         << v.bestSingleScore << ' ' << v.threeStars << ' ' << v.moving << ' ' << Angle(v.threeStarWindow) << ' '
         << Angle(v.winWindow) << ' ' << v.slackEarlier << ' ' << v.slackLater << ' ' << v.shotsTried << ' '
         << v.solution.size();
    for (const PlannedShot& shot : v.solution) line << ' ' << shot.waitTicks << ' ' << Angle(shot.angle);
    line << ' ' << v.teleports << ' ' << v.recordMeasured << ' ' << v.recordTakesThreeStars << ' '
         << Angle(v.recordOffset) << ' ' << v.lessonWindows.size();
    // A lesson is written as its enum number, so writer and reader must agree on the order of the
    // Lesson values.
    for (const auto& [lesson, window] : v.lessonWindows) line << ' ' << static_cast<int>(lesson) << ' ' << Angle(window);
    return line.str();
}

// The reverse of VerdictLine, field for field. A different first word, a missing field or a list
// shorter than its count gives nullopt, never a half-filled verdict, so other output lines can be
// passed in and told apart.
std::optional<LevelVerdict> levelcheck::ParseVerdictLine(const std::string& text) {
    std::istringstream line(text);
    std::string word;
    LevelVerdict v;
    std::size_t shots = 0;
    if (!(line >> word) || word != "verdict") return std::nullopt;
    if (!(line >> v.chapter >> v.level >> v.winnable >> v.shotsToWin >> v.bestSingleScore >> v.threeStars >>
          v.moving >> v.threeStarWindow >> v.winWindow >> v.slackEarlier >> v.slackLater >> v.shotsTried >> shots))
        return std::nullopt;
    // Each pair is checked as it is read, so a count larger than the shots that follow fails at
    // the first missing one.
    for (std::size_t i = 0; i < shots; ++i) {
        PlannedShot shot;
        if (!(line >> shot.waitTicks >> shot.angle)) return std::nullopt;
        v.solution.push_back(shot);
    }
    std::size_t lessons = 0;
    if (!(line >> v.teleports >> v.recordMeasured >> v.recordTakesThreeStars >> v.recordOffset >> lessons))
        return std::nullopt;
    for (std::size_t i = 0; i < lessons; ++i) {
        int lesson = 0;
        double window = 0;
        if (!(line >> lesson >> window)) return std::nullopt;
        v.lessonWindows.push_back({static_cast<levelcheck::Lesson>(lesson), window});
    }
    return v;
}

// Every verdict of the chapter counts, including levels without a three-star shot, whose windows
// pull the narrowest and the median down.
WindowSpread levelcheck::ChapterWindows(const std::vector<LevelVerdict>& verdicts, int chapter) {
    std::vector<double> windows;
    for (const LevelVerdict& v : verdicts)
        if (v.chapter == chapter) windows.push_back(v.threeStarWindow);
    WindowSpread spread;
    spread.levels = static_cast<int>(windows.size());
    // minmax_element on an empty range returns its end, which must not be dereferenced; the caller
    // sees `levels` at 0 and leaves the chapter out.
    if (windows.empty()) return spread;
    const auto [low, high] = std::minmax_element(windows.begin(), windows.end());
    spread.narrowest = *low;
    spread.widest = *high;
    spread.median = Median(windows);
    return spread;
}

// Writes the summary, the chapter table, the level table and then the faults. The explanatory text
// takes its numbers from `options` and the rule constants, so `options` must be the ones the
// verdicts were searched with or the report describes another search.
void levelcheck::WriteMarkdownReport(std::ostream& out, const std::vector<LevelVerdict>& verdicts,
                            const std::vector<std::string>& fairnessFaults, const std::vector<std::string>& checkFaults,
                            const SearchOptions& options) {
    int winnable = 0, threeStars = 0;
    for (const LevelVerdict& v : verdicts) {
        // The flags add as 0 or 1, which makes the sums counts.
        winnable += v.winnable;
        threeStars += v.threeStars;
    }
    out << "# Level check\n\n"
        << "Every level was built by the play scene in a headless engine and fired at from the muzzle, aim from "
        << options.angleFrom << "° to " << options.angleTo << "° in steps of " << options.angleStep
        << "°, from the step the cannon has come to rest after sliding in (" << HeadlessPlay::kSteadyAimTick
        << ", two seconds into the level) and, where something orbits, at " << options.phases
        << " fire times spread over the slowest orbit.\n\n"
        << "The **three-star window** is the widest run of neighbouring aims that take all three targets with one "
        << "shot (n aims a step apart span n − 1 steps). Where anything moves, an aim counts only if it also does so "
        << "fired at every step from " << options.slackTicks << " steps (" << options.slackTicks * core::kLogicTickMs
        << " ms) earlier to " << options.slackTicks
        << " steps later; the window is the one at the best fire time, and the recorded shot is its middle, its edges found "
        << "to an eighth of a step. "
        << "The **timing slack** says how many steps earlier and "
        << "later the recorded shot still takes three stars (earlier down to step " << HeadlessPlay::kEarliestFireTick
        << ", the first the player may fire, with the cannon still sliding in before step " << HeadlessPlay::kSteadyAimTick
        << "), measured up to " << levelcheck::kSlackMeasuredUpTo
        << "; where anything moves it must reach " << levelcheck::kTimingSlackFloor << " steps on both sides"
        << ". The **win window** is the same for any one-shot win.\n\n"
        << "- levels checked: " << verdicts.size() << "\n"
        << "- winnable: " << winnable << "\n"
        << "- three stars with one shot: " << threeStars << "\n"
        << "- below their floor or otherwise failing: " << checkFaults.size() << "\n"
        << "- fairness and readability faults (overlap, field, muzzle, hazards, head-up display, hint): " << fairnessFaults.size() << "\n\n";

    out << "## Windows by chapter\n\n"
        << "| Chapter | Levels | Floor | Narrowest | Median | Widest |\n|---|---|---|---|---|---|\n";
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter) {
        const WindowSpread spread = levelcheck::ChapterWindows(verdicts, chapter);
        // A run over part of the catalogue lists only the chapters it touched.
        if (spread.levels == 0) continue;
        out << "| " << chapter + 1 << " | " << spread.levels << " | " << Degrees(levelcheck::kThreeStarFloor[chapter]) << " | "
            << Degrees(spread.narrowest) << " | " << Degrees(spread.median) << " | " << Degrees(spread.widest)
            << " |\n";
    }

    out << "\n## Levels\n\n"
        << "Given: one of the five levels the design gives in full, reported as it is (no floor).\n\n"
        << "| Level | Shots to win | Best single-shot score | Three-star window | Timing slack (steps) | Win window | "
           "Floor | Solution (wait, aim) |\n|---|---|---|---|---|---|---|---|\n";
    for (const LevelVerdict& v : verdicts) {
        const double floor = levelcheck::FloorOf(v.chapter, v.level);
        // Worked out afresh from the verdict and its floor, apart from the caller's checkFaults;
        // it only sets the window in bold.
        const bool failing = !levelcheck::VerdictFaults(v, floor).empty();
        out << "| " << Address(v.chapter, v.level) << " | " << (v.winnable ? std::to_string(v.shotsToWin) : "**no**")
            << " | " << v.bestSingleScore << " | " << (failing ? "**" : "") << Degrees(v.threeStarWindow)
            << (failing ? "**" : "") << " | " << Slack(v) << " | " << Degrees(v.winWindow) << " | "
            << (floor > 0 ? Degrees(floor) : "given") << " |";
        // Each shot ends in a semicolon, so a solution of several shots stays readable in one
        // cell.
        for (const PlannedShot& shot : v.solution) out << ' ' << shot.waitTicks << ", " << Angle(shot.angle) << "°;";
        out << " |\n";
    }
    // The fault sections appear only when they have entries; the counts in the summary are there
    // even at 0.
    if (!checkFaults.empty()) {
        out << "\n## Failing levels\n\n";
        for (const std::string& fault : checkFaults) out << "- " << fault << "\n";
    }
    if (!fairnessFaults.empty()) {
        out << "\n## Fairness and readability faults\n\n";
        for (const std::string& fault : fairnessFaults) out << "- " << fault << "\n";
    }
}
