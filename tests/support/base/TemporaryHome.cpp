#include "support/base/TemporaryHome.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/http/CalendarHttpClient.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/ApplicationDates.h"
#include "common/time/CalendarConfiguration.h"
#include "common/time/Culture.h"
#include "platform/Connectivity.h"
#include "platform/DeploymentSettings.h"
#include "platform/Launcher.h"
#include "platform/TextFile.h"
#include "support/base/Testing.h"

#include <mutex>

namespace Brevant {

struct TemporaryHome::Recording
{
    template <class List>
    void Add(List& list, const typename List::value_type& entry)
    {
        const std::scoped_lock lock(Mutex);
        list.push_back(entry);
    }

    template <class List>
    List Copy(const List& list)
    {
        const std::scoped_lock lock(Mutex);
        return list;
    }

    std::mutex Mutex;
    QStringList LogLines;
    std::vector<Report> Errors;
    std::vector<Report> Events;
    std::vector<QStringList> Launches;
    EventSubscription Logging =
        Logger::LineWritten().Subscribe([this](Logger::LogType, const QString& line) { Add(LogLines, line); });
};

TemporaryHome::TemporaryHome() : previousHome_(qgetenv("QUILLON_HOME")), recording_(std::make_unique<Recording>())
{
    qputenv("QUILLON_HOME", folder_.path().toUtf8());
    SetDeploymentSetting("Network/ProbeUrl", "");
    Restart();

    Culture::Override(QLocale("en_US"));
    CalendarConfiguration::SetFirstDayOfWeek(DayOfWeek::Monday);
    TimeConfiguration::SetTimeDisplayFormat(TimeDisplayFormat::Hours24);
    ApplicationDates::Reset();
    Connectivity::Override(ConnectivityLevel::Internet);
    CalendarHttpClient::SetRetryPause({});
    Logger::ModulesToLog = 0;

    Recording* recording = recording_.get();
    ReportSink::Redirect([recording](const Report& report) {
        recording->Add(report.Type == Report::Kind::Error ? recording->Errors : recording->Events, report);
    });
    Launcher::ReplaceProgramStarter([recording](const QString& program, const QStringList& arguments) {
        recording->Add(recording->Launches, QStringList(program) + arguments);
        return true;
    });
}

TemporaryHome::~TemporaryHome()
{
    Launcher::ReplaceProgramStarter({});
    ReportSink::Redirect({});
    Restart();
    qputenv("QUILLON_HOME", previousHome_);
}

QString TemporaryHome::Path(const QString& relative) const
{
    return relative.isEmpty() ? folder_.path() : folder_.filePath(relative);
}

void TemporaryHome::SetDeploymentSetting(const QString& key, const QString& value)
{
    deploymentSettings_[key] = value;
    QString file;
    for (const auto& [name, text] : deploymentSettings_)
        file += QString("[%1]\n%2 = %3\n").arg(name.section('/', 0, 0), name.section('/', 1), text);
    WriteFile(DeploymentSettings::UserFilePath(), file.toUtf8());
    DeploymentSettings::Reload();
}

void TemporaryHome::Restart()
{
    ApplicationSettings::Instance().Reload();
    DeploymentSettings::Reload();
    GlobalExceptionHandler::ForgetLastReport();
    GlobalExceptionHandler::SetApplicationID({});
}

QStringList TemporaryHome::LogLines() const
{
    return recording_->Copy(recording_->LogLines);
}

std::vector<Report> TemporaryHome::ErrorReports() const
{
    return recording_->Copy(recording_->Errors);
}

QStringList TemporaryHome::SecretsLeft(const QStringList& secrets) const
{
    QStringList found = SecretsInFiles(Path(), secrets);
    found += SecretsIn(LogLines().join(u'\n').toUtf8(), secrets, "log");
    std::vector<Report> reports = ErrorReports();
    std::ranges::move(UsageEvents(), std::back_inserter(reports));
    for (const Report& report : reports) {
        QString text = report.Name + u'\n' + report.Details;
        for (const auto& [name, value] : report.Properties)
            text += u'\n' + name + u'=' + value;
        found += SecretsIn(text.toUtf8(), secrets, "report " + report.Name);
    }
    return found;
}

std::vector<Report> TemporaryHome::UsageEvents() const
{
    return recording_->Copy(recording_->Events);
}

std::vector<QStringList> TemporaryHome::Launches() const
{
    return recording_->Copy(recording_->Launches);
}

} // namespace Brevant
