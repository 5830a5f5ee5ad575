/*
 * Polls the sound server on a worker thread and publishes the list of playing applications when it
 * differs from the last one. The worker keeps its own copy for comparison, while current_ is
 * written only by the queued call on the object's thread, so it needs no lock. The mutex serves
 * quit_ and the wait.
 */
#include "AudioData/PlayingApplications.h"

#include "PulseServerQuery.h"

#include <algorithm>
#include <chrono>

namespace {
QList<PlayingApplication> readApplications() {
    QList<PlayingApplication> applications;
    for (const PulsePlaybackStream& stream :
         PulseServerQuery::playbackStreams(std::chrono::milliseconds(800))) {
        const QString name = QString::fromStdString(stream.applicationName);
        // Later streams of an application already listed are dropped, so its first stream supplies
        // the media and icon.
        if (name.isEmpty() ||
            std::any_of(applications.begin(), applications.end(),
                        [&](const PlayingApplication& a) { return a.name == name; }))
            continue;
        applications.push_back({name, QString::fromStdString(stream.mediaName),
                                QString::fromStdString(stream.iconName)});
    }
    return applications;
}
} // namespace

PlayingApplications::PlayingApplications(QObject* parent)
    : QObject(parent), thread_([this] { watch(); }) {}

PlayingApplications::~PlayingApplications() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PlayingApplications::watch() {
    QList<PlayingApplication> last;
    bool first = true;
    std::unique_lock lock(mutex_);
    while (!quit_) {
        // Unlocked during the query, so the destructor can set quit_ meanwhile.
        lock.unlock();
        QList<PlayingApplication> now = readApplications();
        lock.lock();
        if (quit_) break;
        // An empty first answer equals the initial `last`; `first` makes it signalled anyway.
        if (first || now != last) {
            first = false;
            last = now;
            // Handed over by a queued call, which Qt drops once the object is gone.
            QMetaObject::invokeMethod(
                this,
                [this, now] {
                    current_ = now;
                    emit changed();
                },
                Qt::QueuedConnection);
        }
        wake_.wait_for(lock, std::chrono::seconds(1), [this] { return quit_; });
    }
}
