/*
 * Turns views, events and errors into reports for the sink. Views and events are also noted in the
 * event trace, which a later fatal error attaches to its own report. All three functions finish in
 * `Send`, where the masking takes place.
 */
#include "common/logging/QuillonAnalytics.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/IntelliTrace.h"
#include "common/logging/Logger.h"
#include "common/logging/Secrets.h"
#include "common/system/SystemInformation.h"
#include "platform/ReportSink.h"

namespace Brevant::QuillonAnalytics {
namespace {

// Takes the report by value, so masking alters only this copy. Property names are left as they
// are; only their values are masked.
void Send(Report report)
{
    report.Name = MaskSecrets(report.Name);
    report.Details = MaskSecrets(report.Details);
    for (auto& [name, value] : report.Properties)
        value = MaskSecrets(value);
    ReportSink::Send(report);
}

/// The details of an error and of its causes, a line each.
QString DataOf(const Exception* error)
{
    QString lines;
    // Stops at the first cause that is not an `Exception`, even if that one has causes of its own.
    // Each line starts with its line break, so the result can be appended straight to the
    // formatted error.
    for (; error; error = ErrorAs<Exception>(error->InnerException())) {
        for (const auto& [key, value] : error->Data())
            lines += '\n' + key + ": " + value;
    }
    return lines;
}

} // namespace

void TrackView(AnalyticsViewName view)
{
    const QString name = EnumName(view);
    // Noted before sending, so the trace has the view whatever becomes of the report.
    IntelliTrace::EventIntelliTrace().AddInfo(IntelliAction::View, name);
    Logger::LogDebug(Module::Analytics, "TrackView() " + name);
    Send({.Name = "View", .Properties = {{"ViewName", name}}});
}

void TrackEvent(AnalyticsEventCategory category, AnalyticsEventAction action, const std::optional<QString>& label,
                int value)
{
    Report report{.Name = EnumName(action), .Properties = {{"Category", EnumName(category)}}};
    IntelliTrace::EventIntelliTrace().AddInfo(IntelliAction::Event, report.Name);
    if (label)
        report.Properties.emplace_back("Label", *label);
    // Zero stands for no value, so an event with a true count of 0 looks the same as one without a
    // count.
    if (value != 0)
        report.Properties.emplace_back("Value", QString::number(value));
    Send(std::move(report));
}

void TrackError(const std::exception& error, bool fatal, const CallSite& site)
{
    // For an error of another type the cast gives null, and `DataOf` then returns an empty text.
    QString details = FormatFullException(error) + DataOf(dynamic_cast<const Exception*>(&error));
    if (fatal) {
        details += "\nOsVersion: " + OSVersion::GetOsVersion();
        details += "\nEventIntelliTrace: " + IntelliTrace::EventIntelliTrace().ToString();
        // Needs no leading line break, because the trace before it ends in one.
        details += "SqlIntelliTrace: " + IntelliTrace::SqlIntelliTrace().ToString();
    }
    Report report{.Type = Report::Kind::Error,
                  .Name = error.what(),
                  .Properties = {{"Caller", site.Caller()},
                                 {"File", site.Location.file_name()},
                                 {"LineNumber", QString::number(site.Location.line())},
                                 {"Fatal", fatal ? "True" : "False"}},
                  .Details = details};
    if (const QString installation = GlobalExceptionHandler::ApplicationID(); !installation.isEmpty())
        report.Properties.emplace_back("ApplicationID", installation);
    Send(std::move(report));
}

} // namespace Brevant::QuillonAnalytics
