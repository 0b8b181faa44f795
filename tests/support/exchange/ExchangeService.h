#pragma once

#include "common/settings/AccountSecurityInfo.h"
#include "support/http/LoopbackServer.h"

#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Brevant {

/// A request as the mailbox received it.
struct SentRequest
{
    /// The name in its SOAP action, such as "GetItem".
    QString Operation;
    QString Body;
    /// Whether it came with credentials.
    bool IsSignedIn = false;
    /// Counts the mailbox's connections from 1.
    int Connection = 0;

    /// How many elements of that local name it holds.
    int Count(const char* localName) const;
    /// The texts of the elements of that local name, in document order.
    QStringList Texts(const char* localName) const;
    /// The values of that attribute on the elements of that local name.
    QStringList Attributes(const char* localName, const char* attribute) const;
};

/// The web service of one mailbox with a calendar and its child folders, over real HTTP, keeping its items between
/// requests. It knows the ten operations that the provider sends, signs in with Basic, and refuses, as servers do, a
/// request whose elements stand out of order or in the wrong namespace (`CheckRequestStructure`). When
/// `RequestFolder` is set, it writes every request body there as "NNN-Operation.xml", for checking against the
/// published schema. The environment variable QUILLON_EWS_REQUESTS sets it for every mailbox of a test run.
///
/// Items are kept as the XML children of their "CalendarItem" element, in the types namespace without a prefix.
/// Answers use the prefixes "s", "m" and "t", as servers do.
class ExchangeService
{
public:
    static constexpr auto kAddress = "ann@example.org";
    static constexpr auto kPassword = "secret-1";

    /// Over TLS, clients need the setting "ValidateCertificates" off.
    explicit ExchangeService(LoopbackServer::Security security = LoopbackServer::Security::Plain);
    ~ExchangeService();

    QString Url() const;
    /// For an account that knows the server.
    AccountSecurityInfo Credentials() const;

    /// Adds an item to a folder ("calendar" or a child's id) and returns its id.
    QString Put(const QString& children, const QString& folder = "calendar");
    /// An item that only a fetch finds, as the own item of a changed occurrence.
    QString PutHidden(const QString& children);
    /// Replaces or adds one child element of an item, which counts as a change.
    void Change(const QString& id, const QString& element);
    void Remove(const QString& id);
    /// The item's children as the mailbox holds them; empty when there is none.
    QString ItemXml(const QString& id) const;
    QStringList Ids(const QString& folder = "calendar") const;
    /// Makes every state handed out so far unknown.
    void ForgetSyncStates() { ++generation_; }

    /// Whom it signs in, with `kPassword`.
    QString UserName = kAddress;

    /// Child folders of the calendar: id, kind ("CalendarFolder", "TasksFolder") and name.
    struct Folder
    {
        QString Id;
        QString Kind;
        QString Name;
    };
    std::vector<Folder> Folders;
    /// What ResolveNames answers: name, address and routing type of each.
    std::vector<std::array<QString, 3>> Resolutions;
    /// Answers an operation with an error message of that response code, when it gives one.
    std::function<std::optional<QString>(const SentRequest&)> Fail;
    /// Answers a request before the mailbox does, when it gives an answer.
    std::function<std::optional<HttpResponse>(const SentRequest&)> Intercept;
    /// Pages of changes hold no more than this, whatever the client asks.
    int MaxPageSize = 512;
    /// Each answer of changes takes the first as its size, until none are left: as a server does that answers short
    /// pages, or empty ones, while changes remain.
    std::vector<int> PageSizes;
    /// Where requests are written, when not empty.
    QString RequestFolder;

    /// A successful answer of an operation with that content, for `Intercept`.
    static HttpResponse Success(const QString& operation, const QString& content);

    /// The requests since the last call, of one operation or of all.
    std::vector<SentRequest> TakeRequests(const QString& operation = {});
    QStringList Operations(const std::vector<SentRequest>& requests) const;

private:
    struct Item;

    HttpResponse Handle(const HttpRequest& request);
    QString Answer(const SentRequest& sent, const pugi::xml_node& operation);
    QString SyncFolderItems(const pugi::xml_node& request);
    QString GetItem(const pugi::xml_node& request);
    QString CreateItem(const pugi::xml_node& request);
    QString UpdateItem(const pugi::xml_node& request);
    QString DeleteItem(const pugi::xml_node& request);
    QString FindFolder();
    QString ResolveNames();
    QString ItemElement(const QString& id) const;
    QString NewId();

    std::map<QString, std::shared_ptr<Item>> items_;
    int version_ = 0;
    int nextId_ = 0;
    int generation_ = 0;
    int answers_ = 0;
    std::vector<SentRequest> requests_;
    LoopbackServer server_;
};

/// The autodiscover side of a mail domain on loopback: "https://D" and "https://autodiscover.D" on one TLS server,
/// told apart by their host, and the plain probe on another. D must end in ".localhost", which resolves to loopback.
class AutodiscoverService
{
public:
    AutodiscoverService();
    ~AutodiscoverService();

    /// Answers for each host; a host without one answers 404.
    std::map<QString, std::function<HttpResponse(const HttpRequest&)>> Https;
    std::function<HttpResponse(const HttpRequest&)> Probe;

    int HttpsPort() const;
    int HttpPort() const;

    /// "host path" of every request so far, with "+credentials" when it carried some.
    QStringList Requests() const;

    /// A settings answer with these protocols of type and address, and an authentication package.
    static HttpResponse Settings(const std::vector<std::pair<QString, QString>>& protocols,
                                 const QString& authPackage = "Ntlm");
    static HttpResponse RedirectAddress(const QString& address);
    static HttpResponse Error(const QString& code);

private:
    mutable std::mutex mutex_;
    QStringList requests_;
    LoopbackServer https_;
    LoopbackServer http_;
};

} // namespace Brevant
