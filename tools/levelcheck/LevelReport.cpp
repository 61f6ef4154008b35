#include "tools/levelcheck/LevelReport.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

std::string Angle(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", degrees);
    return text;
}

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", share * 100);
    return text;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

void levelcheck::WriteSolutions(std::ostream& out, const std::vector<LevelVerdict>& verdicts) {
    out << "# Winning shots per level, found by levelcheck: chapter level, then for each shot the\n"
           "# steps waited before firing and the aim in degrees (counter-clockwise from straight ahead).\n";
    for (const LevelVerdict& verdict : verdicts) {
        if (verdict.solution.empty() || !verdict.winnable) continue;
        out << verdict.chapter << ' ' << verdict.level;
        for (const PlannedShot& shot : verdict.solution) out << ' ' << shot.waitTicks << ' ' << Angle(shot.angle);
        out << '\n';
    }
}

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
        if (solution.shots.empty() || !fields.eof()) {
            ++bad;
            continue;
        }
        solutions.push_back(solution);
    }
    if (badLines) *badLines = bad;
    return solutions;
}

std::string levelcheck::VerdictLine(const LevelVerdict& v) {
    std::ostringstream line;
    line << "verdict " << v.chapter << ' ' << v.level << ' ' << v.winnable << ' ' << v.shotsToWin << ' '
         << v.bestSingleScore << ' ' << v.threeStars << ' ' << Angle(v.threeStarShare * 100) << ' ' << v.shotsTried
         << ' ' << v.solution.size();
    for (const PlannedShot& shot : v.solution) line << ' ' << shot.waitTicks << ' ' << Angle(shot.angle);
    return line.str();
}

std::optional<LevelVerdict> levelcheck::ParseVerdictLine(const std::string& text) {
    std::istringstream line(text);
    std::string word;
    LevelVerdict v;
    double percent = 0;
    std::size_t shots = 0;
    if (!(line >> word) || word != "verdict") return std::nullopt;
    if (!(line >> v.chapter >> v.level >> v.winnable >> v.shotsToWin >> v.bestSingleScore >> v.threeStars >> percent >>
          v.shotsTried >> shots))
        return std::nullopt;
    v.threeStarShare = percent / 100;
    for (std::size_t i = 0; i < shots; ++i) {
        PlannedShot shot;
        if (!(line >> shot.waitTicks >> shot.angle)) return std::nullopt;
        v.solution.push_back(shot);
    }
    return v;
}

std::vector<double> levelcheck::MedianSharePerChapter(const std::vector<LevelVerdict>& verdicts, int chapters) {
    std::vector<double> medians;
    for (int chapter = 0; chapter < chapters; ++chapter) {
        std::vector<double> shares;
        for (const LevelVerdict& v : verdicts)
            if (v.chapter == chapter) shares.push_back(v.threeStarShare);
        medians.push_back(Median(shares));
    }
    return medians;
}

void levelcheck::WriteMarkdownReport(std::ostream& out, const std::vector<LevelVerdict>& verdicts,
                            const std::vector<std::string>& fairnessFaults, const SearchOptions& options) {
    int winnable = 0, threeStars = 0;
    for (const LevelVerdict& v : verdicts) {
        winnable += v.winnable;
        threeStars += v.threeStars;
    }
    out << "# Level check\n\n"
        << "Every level was built by the play scene in a headless engine and fired at from the muzzle, "
        << "aim from " << options.angleFrom << "° to " << options.angleTo << "° in steps of " << options.angleStep
        << "°, at the earliest moment and, where something orbits, at " << options.phases
        << " fire times spread over the slowest orbit.\n\n"
        << "- levels checked: " << verdicts.size() << "\n"
        << "- winnable: " << winnable << "\n"
        << "- three stars with one shot: " << threeStars << "\n"
        << "- fairness faults (overlap, field, muzzle): " << fairnessFaults.size() << "\n\n";

    out << "## Difficulty by chapter\n\n"
        << "The share is the fraction of (aim, fire time) pairs tried that take all three targets with "
        << "one shot; a smaller share asks for a more precise shot.\n\n"
        << "| Chapter | Levels | Median three-star share | Lowest | Highest |\n|---|---|---|---|---|\n";
    const std::vector<double> medians = levelcheck::MedianSharePerChapter(verdicts, 4);
    for (int chapter = 0; chapter < 4; ++chapter) {
        std::vector<double> shares;
        for (const LevelVerdict& v : verdicts)
            if (v.chapter == chapter) shares.push_back(v.threeStarShare);
        if (shares.empty()) continue;
        const auto [low, high] = std::minmax_element(shares.begin(), shares.end());
        out << "| " << chapter + 1 << " | " << shares.size() << " | " << Percent(medians[chapter]) << " | "
            << Percent(*low) << " | " << Percent(*high) << " |\n";
    }

    out << "\n## Levels\n\n"
        << "| Level | Winnable | Shots to win | Best single-shot score | Three stars in one shot | Three-star share | "
           "Solution (wait, aim) |\n|---|---|---|---|---|---|---|\n";
    for (const LevelVerdict& v : verdicts) {
        out << "| " << v.chapter + 1 << "-" << v.level + 1 << " | " << (v.winnable ? "yes" : "**no**") << " | "
            << (v.winnable ? std::to_string(v.shotsToWin) : "-") << " | " << v.bestSingleScore << " | "
            << (v.threeStars ? "yes" : "no") << " | " << Percent(v.threeStarShare) << " |";
        for (const PlannedShot& shot : v.solution) out << ' ' << shot.waitTicks << ", " << Angle(shot.angle) << "°;";
        out << " |\n";
    }
    if (!fairnessFaults.empty()) {
        out << "\n## Fairness faults\n\n";
        for (const std::string& fault : fairnessFaults) out << "- " << fault << "\n";
    }
}
