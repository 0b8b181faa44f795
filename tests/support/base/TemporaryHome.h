#pragma once

#include "platform/ReportSink.h"

#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

namespace Brevant {

/// A fresh installation for one test: `QUILLON_HOME` points at an empty folder, for child processes
/// too, and the process-wide services start anew. The culture is en-US, the week starts on Monday,
/// times have 24 hours, the network counts as online, connection attempts follow each other without
/// a pause, and no outside program is started.
///
/// Make it the first member of a fixture, so that it outlives whatever uses its files.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    /// The home folder, or a path inside it.
    QString Path(const QString& relative = {}) const;

    /// Overrides a deployment setting ("Section/Key"), as the user would in their own copy.
    void SetDeploymentSetting(const QString& key, const QString& value);

    /// Forgets what the process holds in memory of the files, as a restart would.
    void Restart();

    /// What has been logged since the home was made.
    QStringList LogLines() const;
    std::vector<Report> ErrorReports() const;
    std::vector<Report> UsageEvents() const;
    /// Where a secret appears in the home's files, the log or the reports; see `SecretsIn`.
    QStringList SecretsLeft(const QStringList& secrets) const;
    /// The programs the launcher would have started, each followed by its arguments.
    std::vector<QStringList> Launches() const;

private:
    struct Recording;

    QTemporaryDir folder_;
    QByteArray previousHome_;
    std::map<QString, QString> deploymentSettings_;
    std::unique_ptr<Recording> recording_;
};

} // namespace Brevant
