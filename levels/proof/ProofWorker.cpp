#include "levels/proof/ProofWorker.h"

namespace {
// The thread works in slices this long, so that it never holds on long past a cancel.
constexpr auto kSlice = std::chrono::milliseconds(50);
}  // namespace

ProofWorker::ProofWorker(LevelData level, ProofOptions options)
    : proof_(std::make_unique<LevelProof>(std::move(level), options)),
      thread_([proof = proof_.get()] {
          while (!proof->RunFor(kSlice)) {
          }
      }) {}

ProofWorker::~ProofWorker() {
    Cancel();
    Wait();
}

void ProofWorker::Wait() {
    if (thread_.joinable()) thread_.join();
}
