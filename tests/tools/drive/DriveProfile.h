#pragma once

#include "support/dav/DavServer.h"

#include <QDate>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <random>

namespace Brevant {

/// One installation of Quillon in a home of its own, driven by quillon-drive in child processes. Local time is UTC.
/// It may also run the other programs, such as quillon-background.
class DriveProfile
{
public:
    struct Outcome
    {
        int ExitCode = 0;
        bool Crashed = false;
        QString Output;
        QString Errors;
    };

    DriveProfile();

    /// Waits for the program to end. `started` gets its process id as soon as it runs; `limit` runs in the child
    /// before the program, as to lower a resource limit.
    Outcome Run(const QStringList& arguments, const std::function<void(qint64)>& started = {},
                const std::function<void()>& limit = {}, const QString& program = "quillon-drive") const;
    /// Expects success, and returns the output.
    QString Drive(const QStringList& arguments) const;

    /// The home folder, or a path inside it.
    QString Path(const QString& relative = {}) const;

    /// The appointments in its database, as far as their writes have been committed; also while a program runs.
    int StoredAppointments() const;

    struct Item
    {
        QString Id;
        /// "yyyy-MM-ddTHH:mm:ss subject"
        QString Line;
    };
    /// What `list` shows of a month ("yyyy-MM-"), or of the days from `from` to before `to`, sorted by line.
    std::vector<Item> Listed(const QString& month) const;
    std::vector<Item> Listed(QDate from, QDate to) const;
    QStringList Shown(const QString& month) const;
    QStringList Shown(QDate from, QDate to) const;

private:
    QTemporaryDir home_;
};

/// Kills the process as soon as `observed` holds, looking again and again while the process runs, to kill at a point
/// that it has reached whatever the machine's speed. False when the process ended first.
bool KillWhen(qint64 pid, const std::function<bool()>& observed);

/// The lines that `actual` lacks and those it has beyond `expected`, each counted; empty when they are alike.
QString Differences(const QStringList& actual, const QStringList& expected);

/// The subjects of the events in a collection, sorted.
QStringList SubjectsOn(const DavServer& server, const QString& collectionPath);

/// Stands between the profiles and a server. It can kill the process that sends a chosen request, before the request
/// reaches the server or after the server has carried it out, and it can drop or fail a share of the requests.
class DriveProxy
{
public:
    explicit DriveProxy(const DavServer& server) : server_(server) {}

    QString Url() const { return proxy_.Url("/"); }

    /// Kills `victim` at the first request, counted from now and from 1, for which `when` holds.
    using KillPoint = std::function<bool(int number, const HttpRequest& request)>;
    void KillAt(qint64 victim, KillPoint when, bool afterServer)
    {
        const std::scoped_lock lock(mutex_);
        seen_ = 0;
        victim_ = victim;
        killPoint_ = std::move(when);
        afterServer_ = afterServer;
        killed_ = false;
    }
    void StopKilling()
    {
        const std::scoped_lock lock(mutex_);
        victim_ = 0;
    }
    bool Killed() const { return killed_; }

    /// Counts from the last call.
    int TakeCount() { return seen_.exchange(0); }

    /// Every request is answered normally, dropped before or after the server has it, or failed, by chance.
    void Disturb(unsigned seed, double share);
    void StopDisturbing() { disturbing_ = false; }

    /// The Authorization header of the last request that had one.
    QString LastAuthorization() const
    {
        const std::scoped_lock lock(mutex_);
        return lastAuthorization_;
    }

    /// Called with each request before it is passed on, on the proxy's thread.
    std::function<void(const HttpRequest&)> BeforeForward;

private:
    HttpResponse Handle(const HttpRequest& request);

    const DavServer& server_;
    mutable std::mutex mutex_;
    QString lastAuthorization_;
    qint64 victim_ = 0;
    KillPoint killPoint_;
    bool afterServer_ = false;
    std::atomic<bool> killed_ = false;
    std::atomic<int> seen_ = 0;
    std::atomic<bool> disturbing_ = false;
    double share_ = 0;
    std::mt19937 random_;
    LoopbackServer proxy_{[this](const HttpRequest& request) { return Handle(request); }};
};

} // namespace Brevant
