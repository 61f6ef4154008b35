#pragma once

#include <memory>
#include <thread>

#include "levels/proof/LevelProof.h"

// Runs a LevelProof to its end on a thread of its own; the caller watches its progress and
// verdicts, and may cancel it. Destroying the worker cancels the proof and waits for the thread.
//
// The proof builds its worlds through the game's factories, whose sprites and actions are engine
// nodes: while it runs, no other thread may use the engine (a desktop tool, a test, the benchmark).
// A scene that keeps drawing meanwhile runs the proof in slices on its own thread instead
// (LevelProof::RunFor within its frame budget), as the browser does.
class ProofWorker {
public:
    explicit ProofWorker(LevelData level, ProofOptions options = {});
    ~ProofWorker();
    ProofWorker(const ProofWorker&) = delete;
    ProofWorker& operator=(const ProofWorker&) = delete;

    const LevelProof& Proof() const { return *proof_; }
    void Cancel() { proof_->Cancel(); }
    // Waits until the thread has ended (finished or cancelled).
    void Wait();

private:
    std::unique_ptr<LevelProof> proof_;
    std::thread thread_;
};
