/*
 * Judges one level file and turns the findings into an exit status. The text is read up to a size
 * limit and parsed, held to the rules that need no play, then searched by firing shots in a
 * HeadlessPlay, which also measures the recorded proof if there is one. A file that cannot be read
 * or parsed ends the check at once with 2. Later findings are printed and remembered instead, so a
 * single run reports them all before the status is chosen at the end.
 */
#include "tools/levelcheck/FileCheck.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "levels/file/LevelJson.h"
#include "levels/file/LevelLimits.h"
#include "levels/proof/LevelProof.h"
#include "editor/rules/LevelFairness.h"
#include "editor/rules/LevelReadability.h"

int levelcheck::CheckLevelFileWithEngine(const std::string& path, const std::string& assets,
                                         const SearchOptions& options) {
    std::string error;
    if (!HeadlessPlay::StartEngine(assets, &error)) {
        std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
        return 2;
    }
    // The HeadlessPlay made inside this call is destroyed before it returns, so the play scene is
    // gone by the time the engine is stopped.
    const int status = CheckLevelFile(path, options);
    HeadlessPlay::StopEngine();
    return status;
}

int levelcheck::CheckLevelFile(const std::string& path, const SearchOptions& options) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "levelcheck: cannot read %s\n", path.c_str());
        return 2;
    }
    // One byte past the limit is enough for the reader to refuse a file too large.
    std::string text(levels::kMaxLevelFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early and sets the stream's fail bit, which is
    // normal here; gcount() tells how many bytes arrived, and the zero padding is cut off.
    text.resize(static_cast<std::size_t>(in.gcount()));
    const LevelRead read = levels::ReadLevelJson(text);
    if (!read.file) {
        std::printf("%s: refused: %s\n", path.c_str(), read.fault.Text().c_str());
        return 2;
    }
    const LevelFile& file = *read.file;
    const LevelData& level = file.level;
    std::printf("%s: \"%s\" by \"%s\", %zu objects\n", path.c_str(), file.name.c_str(), file.maker.c_str(),
                level.objects.size());

    bool unfair = false;
    // Both checks run to their end even after a fault, so the maker sees the whole list at once.
    for (const auto& check : {levelcheck::CheckFairness, levelcheck::CheckReadability})
        for (const FairnessFault& fault : check(level)) {
            std::printf("unfair: %s\n", fault.text.c_str());
            unfair = true;
        }

    LevelVerdict verdict;
    std::optional<WindowEdges> recorded;
    {
        // The inner block ends the play scene before the results are printed; only the verdict and
        // the recorded window outlive it.
        HeadlessPlay play;
        // Handed to the search and to WindowAround so that they can start the level afresh; it
        // holds `level` by reference, so `read` must outlive it.
        const LevelBuilder build = [&level](HeadlessPlay& p) { p.BuildLevel(level); };
        verdict = levelcheck::SearchLevel(play, level, build, options, [](double done) {
            // The carriage return lets each progress figure overwrite the last; without a newline
            // the text needs the flush to show.
            std::printf("  %d%%\r", static_cast<int>(done * 100));
            std::fflush(stdout);
        });
        if (file.proof) {
            // The proof is held to the same timing tolerance as the search: slackTicks where
            // something moves, none where the fire time makes no difference.
            const int slack = verdict.moving ? options.slackTicks : 0;
            recorded = levelcheck::WindowAround(play, build, {file.proof->fireTick, file.proof->angle}, slack, options);
        }
    }

    const std::string won = verdict.winnable ? "won in " + std::to_string(verdict.shotsToWin) : "NOT WINNABLE";
    std::printf("%s, three-star window %.2f° (slack -%d/+%d), win window %.2f°\n", won.c_str(),
                verdict.threeStarWindow, verdict.slackEarlier, verdict.slackLater, verdict.winWindow);
    if (verdict.threeStars)
        std::printf("shot: fire at step %d, aim %.4f°\n", verdict.solution.front().waitTicks,
                    verdict.solution.front().angle);
    if (file.proof) {
        if (recorded)
            std::printf("the file's shot takes three stars, %.2f° from the middle of its window\n",
                        file.proof->angle - recorded->Middle());
        else
            std::printf("the file's shot does NOT take three stars\n");
    }
    // The small tolerance keeps a window that equals the limit from failing through floating-point
    // rounding.
    const bool proven = verdict.threeStars && verdict.threeStarWindow >= levels::kProvenWindow - 1e-9;
    if (!proven) std::printf("not proven: a single shot must take three stars with a window of at least %.2f°\n",
                             levels::kProvenWindow);
    // The conditional binds last, so 0 needs all three: a proven level, no unfairness, and a
    // recorded shot that works if the file has one.
    return proven && !unfair && (!file.proof || recorded) ? 0 : 1;
}
