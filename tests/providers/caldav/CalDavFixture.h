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
    /// May change the server's answer on its way back. The test sets it while the proxy's threads read it.
    class Tamper
    {
    public:
        using Change = std::function<void(const HttpRequest&, HttpResponse&)>;
        Tamper& operator=(Change change)
        {
            const std::scoped_lock lock(mutex_);
            change_ = std::move(change);
            return *this;
        }
        void operator()(const HttpRequest& request, HttpResponse& response) const
        {
            const Change change = [this] {
                const std::scoped_lock lock(mutex_);
                return change_;
            }();
            if (change)
                change(request, response);
        }

    private:
        mutable std::mutex mutex_;
        Change change_;
    } tamper;
    LoopbackServer proxy{[this](const HttpRequest& request) {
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
