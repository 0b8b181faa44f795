#pragma once

#include "common/settings/ApplicationSettings.h"
#include "providers/caldav/CalDavAccountFactory.h"
#include "support/base/Testing.h"
#include "support/dav/DavServer.h"
#include "support/device/Device.h"

namespace Brevant {

/// A device in Berlin on 1 March 2024, and a real server that it reaches through a proxy.
template <class Server>
struct CalDavFixture : testing::Test
{
    CalDavFixture() { ApplicationSettings::Instance().ShowUnansweredInvites.Set(true); }

    ScopedClock clock{"Europe/Berlin", "2024-03-01 12:00"};
    Device device;
    Server server;
    /// A change to the traffic that the test sets while the proxy's threads call it.
    template <class Signature>
    class Hook;
    template <class Result, class... Arguments>
    class Hook<Result(Arguments...)>
    {
    public:
        using Change = std::function<Result(Arguments...)>;
        Hook& operator=(Change change)
        {
            const std::scoped_lock lock(mutex_);
            change_ = std::move(change);
            return *this;
        }
        Result operator()(Arguments... arguments) const
        {
            const Change change = [this] {
                const std::scoped_lock lock(mutex_);
                return change_;
            }();
            if (!change)
                return Result();
            return change(arguments...);
        }

    private:
        mutable std::mutex mutex_;
        Change change_;
    };
    /// May change the server's answer on its way back.
    Hook<void(const HttpRequest&, HttpResponse&)> tamper;
    /// Where it gives an answer, the proxy gives that one and the server hears nothing of the request.
    Hook<std::optional<HttpResponse>(const HttpRequest&)> intercept;
    LoopbackServer proxy{[this](const HttpRequest& request) {
        if (std::optional<HttpResponse> answer = intercept(request))
            return *std::move(answer);
        HttpResponse response = server.Forward(request);
        tamper(request, response);
        return response;
    }};

    AccountSecurityInfo Credentials(const QString& path = "/") const
    {
        AccountSecurityInfo info;
        info.ServerUrl = proxy.Url(path);
        info.UserName = DavServer::kUser;
        info.Password = DavServer::kPassword;
        return info;
    }

    void Connect(AccountType kind = AccountType::CalDAV)
    {
        device.Connect(std::make_shared<CalDavAccountFactory>(kind), Credentials());
        device.Sync();
    }

    QString PathOf(const QString& name) const { return server.CalendarPath() + name + ".ics"; }
    void Put(const QString& name, const QString& lines) { server.Put(PathOf(name), EventResource(name, lines)); }
    QStringList March() { return device.Agenda("2024-03-01", "2024-04-01"); }

    static QStringList LinesOf(QString text)
    {
        return text.remove(u'\r').remove("\n ").split(u'\n', Qt::SkipEmptyParts);
    }

    /// Those with the text in their method or body.
    std::vector<HttpRequest> Requests(const QString& text) const
    {
        std::vector<HttpRequest> requests = proxy.Requests();
        std::erase_if(requests, [&](const HttpRequest& request) {
            return request.Method != text && !request.Text().contains(u'<' + text);
        });
        return requests;
    }
    QStringList LastPut() const { return LinesOf(Requests("PUT").at(Requests("PUT").size() - 1).Text()); }

    static IAppointmentFields Lunch()
    {
        IAppointmentFields fields;
        fields.Subject = "Lunch";
        fields.StartDateTime = At("2024-03-05 12:00");
        fields.EndDateTime = At("2024-03-05 13:00");
        return fields;
    }

    static IAppointment Moved(IAppointment appointment, const char* start)
    {
        appointment.EndDateTime = At(start) + (appointment.EndDateTime - appointment.StartDateTime);
        appointment.StartDateTime = At(start);
        return appointment;
    }

    static IAppointment Renamed(IAppointment appointment, const QString& subject)
    {
        appointment.Subject = subject;
        return appointment;
    }
};

} // namespace Brevant
