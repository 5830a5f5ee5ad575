#pragma once

#include <QCoreApplication>

#include "BatchConverter/BCControl/EncodeJob.h"
#include "BatchConverter/BCControl/MusicConverter.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Writes encode jobs, several at once, each into one file: the editor's export, the batch
// converter, the command line and the recorder all hand their files to one of these. A job is
// opened, measured when it is normalised (then written with one gain), encoded, measured again
// from its written file for ReplayGain, tagged once while only this process can see it, and
// committed without ever replacing a file unless it says so. Once every job is done, ReplayGain
// album values go into the placed files of the jobs that asked for them, each through a copy
// that replaces it only when complete.
//
// run() blocks its thread and uses it as one of the workers; cancel(), the progress reads and
// finishedCount() may be called from any thread meanwhile.
class EncodeQueue {
    Q_DECLARE_TR_FUNCTIONS(EncodeQueue)
public:
    EncodeQueue();
    ~EncodeQueue();
    EncodeQueue(const EncodeQueue&) = delete;
    EncodeQueue& operator=(const EncodeQueue&) = delete;

    // Before run(); the queue runs them once.
    void setJobs(std::vector<EncodeJob> jobs);
    const std::vector<EncodeJob>& jobs() const { return jobs_; }
    // Jobs written at once; at least 1. One per core by default.
    void setWorkers(int count);
    int workers() const { return workers_; }

    // Writes every job; returns when all are done or the queue was cancelled.
    void run();
    // The running jobs stop within a chunk and keep nothing they wrote (a file that replaced
    // another stays); the rest never start.
    void cancel();
    bool isCancelled() const { return cancelled_; }

    // Per job, valid once run() returned (and for a job once onJobFinished was called for it).
    std::vector<EncodeResult> results() const;
    // Called on a worker thread as each job ends, written or not.
    std::function<void(int index, const EncodeResult& result)> onJobFinished;

    // How far each job is, 0..1 over its passes.
    std::vector<double> jobProgress() const;
    // 0..1 over the jobs' seconds (or their count, when none has any); never falls back during
    // a run.
    double progress() const;
    int finishedCount() const { return finishedCount_; }

private:
    struct Running;

    void work();
    void runJob(int index);
    // The gain after a measuring pass of the source; 1 when it is left as it is.
    float measureGain(Running& running, const EncodeJob& job,
                      const std::vector<MusicConverterItem>& items, double seconds,
                      EncodeResult& result);
    // On the complete file under its temporary name: ReplayGain measured, then the tags.
    MusicConverter::BeforeCommitAnswer tagBeforeCommit(Running& running, const EncodeJob& job,
                                                       const QString& temporaryPath,
                                                       EncodeResult& result);
    void tagAlbum();
    static int passes(const EncodeJob& job);

    std::vector<EncodeJob> jobs_;
    int workers_ = 1;
    std::vector<std::unique_ptr<Running>> running_;

    // Guards the lists' shapes (set before a run, read by the progress meanwhile) and results_.
    mutable std::mutex mutex_;
    std::vector<EncodeResult> results_;

    std::atomic<bool> cancelled_{false};
    std::atomic<int> next_{0};
    std::atomic<int> finishedCount_{0};
    mutable std::atomic<double> shownProgress_{0.0};
};
