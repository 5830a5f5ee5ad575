#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// One application that plays now, as the recorder offers it for recording alone.
struct PlayingApplication {
    QString name;  // the name --source app:NAME and configApplicationAudio take
    QString media; // what it plays, may be empty
    QString icon;  // an icon theme name, may be empty
    bool operator==(const PlayingApplication&) const = default;
};

// What is playing now, one entry per application, kept up to date on a thread of its own (the
// sound server is asked once a second, never on the UI thread, so a server that hangs never
// freezes the window). changed() and current() are for the thread that made the object.
class PlayingApplications : public QObject {
    Q_OBJECT
public:
    explicit PlayingApplications(QObject* parent = nullptr);
    ~PlayingApplications() override;

    QList<PlayingApplication> current() const { return current_; }

signals:
    void changed();

private:
    void watch();

    QList<PlayingApplication> current_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool quit_ = false;  // guarded by mutex_
    std::thread thread_; // last: it starts once the rest exists
};
