#include "platform/ReportSink.h"

#include "platform/Folders.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Brevant {
namespace {

/// A file that outgrows this is set aside in place of the previous one.
constexpr qint64 kMaxFileSize = 1024 * 1024;

std::mutex receiverMutex;
std::function<void(const Report&)> currentReceiver;

QByteArray ToJsonLine(const Report& report)
{
    QJsonObject properties;
    for (const auto& [name, value] : report.Properties)
        properties.insert(name, value);
    QJsonObject line{{"Time", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                     {report.Type == Report::Kind::Error ? "Error" : "Event", report.Name},
                     {"Properties", properties}};
    if (!report.Details.isEmpty())
        line.insert("Details", report.Details);
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

void AppendToFile(const QString& path, const Report& report)
{
    if (QFileInfo(path).size() > kMaxFileSize)
        std::rename(QFile::encodeName(path), QFile::encodeName(path + ".old"));
    // A report that cannot be written is lost: there is nowhere left to report that.
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write(ToJsonLine(report));
}

} // namespace

QString Report::Property(const QString& name) const
{
    const auto found = std::ranges::find(Properties, name, &std::pair<QString, QString>::first);
    return found == Properties.end() ? QString() : found->second;
}

void ReportSink::Start()
{
    Redirect([path = Folders::Local() + "/Reports.jsonl"](const Report& report) { AppendToFile(path, report); });
}

void ReportSink::Redirect(std::function<void(const Report&)> receiver)
{
    const std::scoped_lock lock(receiverMutex);
    currentReceiver = std::move(receiver);
}

void ReportSink::Send(const Report& report)
{
    const std::scoped_lock lock(receiverMutex);
    if (currentReceiver)
        currentReceiver(report);
}

} // namespace Brevant
