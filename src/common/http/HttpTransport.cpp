#include "common/http/HttpTransport.h"

#include <curl/curl.h>

#include <QSet>
#include <array>
#include <memory>

namespace Brevant::HttpTransport {
namespace {

/// No calendar comes near this; a hostile server or a compression bomb would take all memory.
constexpr qsizetype kMaxBodySize = 256 * 1024 * 1024;
constexpr qsizetype kMaxHeaderSize = 1024 * 1024;
/// Servers drop idle connections silently; an older one is not worth the risk.
constexpr long kMaxIdleSeconds = 30;

/// Negotiate is not among them, since libcurl would prefer it and then fail for want of a Kerberos ticket.
constexpr unsigned long kPasswordSchemes = CURLAUTH_BASIC | CURLAUTH_DIGEST | CURLAUTH_NTLM;

/// What a thread keeps between its requests.
struct Session
{
    Session()
    {
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        Connections.reset(curl_multi_init());
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> Connections{nullptr, &curl_multi_cleanup};
    /// Servers that asked for Basic get it unasked from then on, which halves the requests.
    QSet<QString> BasicServers;
};

Session& ThreadSession()
{
    thread_local Session session;
    return session;
}

class Transfer
{
public:
    Transfer(const Request& request, unsigned long authentication) : request_(request)
    {
        SetConnectionOptions();
        SetMessage();
        if (request.Credential) {
            Set(CURLOPT_HTTPAUTH, authentication);
            Set(CURLOPT_USERNAME, request.Credential->QualifiedUserName().toUtf8().constData());
            Set(CURLOPT_PASSWORD, request.Credential->Password.toUtf8().constData());
        }
        Set(CURLOPT_ERRORBUFFER, errorText_.data());
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::ReceiveHeader>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::ReceiveBody>);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PREREQFUNCTION, &BeforeSending);
        Set(CURLOPT_PREREQDATA, this);
        curl_multi_add_handle(connections_, handle_.get());
    }

    ~Transfer() { curl_multi_remove_handle(connections_, handle_.get()); }

    Response Run(const std::stop_token& stop)
    {
        const CURLcode result = Perform(stop);
        // A sign-in that breaks down half-way leaves the server's refusal as the answer.
        if (result == CURLE_OK || (result == CURLE_AUTH_ERROR && response_.Status == 401))
            return std::move(response_);
        if (result == CURLE_ABORTED_BY_CALLBACK)
            throw TransportException("The connection broke before the server answered");
        const QString message = errorText_[0] ? errorText_.data() : curl_easy_strerror(result);
        const bool neverConnected = result == CURLE_OPERATION_TIMEDOUT && Info<long>(CURLINFO_REQUEST_SIZE) == 0;
        if (result == CURLE_COULDNT_CONNECT || neverConnected)
            throw ConnectException(message);
        if (result == CURLE_PEER_FAILED_VERIFICATION)
            throw CertificateException(message);
        throw TransportException(response_.Body.size() > kMaxBodySize ? "The server's answer is too large" : message);
    }

    /// The schemes that the server has asked for.
    unsigned long OfferedAuthentication() const { return Info<long>(CURLINFO_HTTPAUTH_AVAIL); }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); }

    template <class T>
    T Info(CURLINFO name) const
    {
        T value{};
        curl_easy_getinfo(handle_.get(), name, &value);
        return value;
    }

    void SetConnectionOptions()
    {
        Set(CURLOPT_URL, request_.Url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment).constData());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // NTLM signs in a connection, which HTTP/2 does not allow.
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_SSL_VERIFYPEER, request_.ValidateCertificates ? 1L : 0L);
        Set(CURLOPT_SSL_VERIFYHOST, request_.ValidateCertificates ? 2L : 0L);
        Set(CURLOPT_CONNECTTIMEOUT, long(request_.ConnectTimeout.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, long(request_.StallTimeout.count()));
        Set(CURLOPT_MAXAGE_CONN, kMaxIdleSeconds);
        // libcurl sends a request again when a reused connection breaks, which would create an item twice. A sign-in
        // that belongs to the connection leaves no choice; `SendOnlyOnce` is for those requests.
        Set(CURLOPT_FRESH_CONNECT, request_.Method == HttpMethod::Post && !request_.Credential ? 1L : 0L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a cancelled request waits for its name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (request_.Url.host() == "localhost" || request_.Url.host() == "127.0.0.1")
            Set(CURLOPT_PROXY, "");
    }

    void SetMessage()
    {
        const QString& method = request_.Method;
        // Servers refuse these without a Content-Length, even when there is nothing to send.
        const bool needsBody = method == HttpMethod::Post || method == HttpMethod::Put || method == HttpMethod::Patch;
        if (request_.Body || needsBody) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.Body ? request_.Body->size() : 0));
            Set(CURLOPT_POSTFIELDS, request_.Body ? request_.Body->constData() : "");
        }
        Set(CURLOPT_NOBODY, method == "HEAD" ? 1L : 0L);
        Set(CURLOPT_CUSTOMREQUEST, method.toLatin1().constData());

        // To libcurl "Name:" drops a header of its own, and "Name;" sends an empty one.
        AddHeaderLine("Expect:");
        if (!request_.Headers.Contains("Content-Type"))
            AddHeaderLine("Content-Type:");
        for (const auto& [name, value] : request_.Headers)
            AddHeaderLine(value.isEmpty() ? name + ';' : name + ": " + value);
        Set(CURLOPT_HTTPHEADER, headerLines_.get());
    }

    void AddHeaderLine(const QString& line)
    {
        headerLines_.reset(curl_slist_append(headerLines_.release(), line.toUtf8()));
    }

    CURLcode Perform(const std::stop_token& stop)
    {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(connections_); });
        for (int count = 0;;) {
            ThrowIfCancelled(stop);
            if (const CURLMcode failure = curl_multi_perform(connections_, &count); failure != CURLM_OK)
                throw TransportException(curl_multi_strerror(failure));
            if (const CURLMsg* finished = curl_multi_info_read(connections_, &count))
                return finished->data.result;
            curl_multi_poll(connections_, nullptr, 0, 1000, nullptr);
        }
    }

    /// Comes before each round of a sign-in, and before libcurl repeats a request that got no answer.
    static int BeforeSending(void* self, char*, char*, int, int)
    {
        Transfer& transfer = *static_cast<Transfer*>(self);
        const bool isRepeat = std::exchange(transfer.awaitsAnswer_, true);
        return isRepeat && transfer.request_.SendOnlyOnce ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    /// Adapts a member to libcurl's callbacks; false from it ends the transfer.
    template <bool (Transfer::*Member)(QByteArrayView)>
    static size_t Receive(char* data, size_t, size_t size, void* transfer)
    {
        return (static_cast<Transfer*>(transfer)->*Member)({data, qsizetype(size)}) ? size : 0;
    }

    bool ReceiveHeader(QByteArrayView bytes)
    {
        awaitsAnswer_ = false;
        const QString line = QString::fromUtf8(bytes).trimmed();
        // Each round of a sign-in has an answer of its own, and only the last one counts.
        if (line.startsWith("HTTP/"))
            response_ = {.Status = line.section(' ', 1, 1).toInt(), .ReasonPhrase = line.section(' ', 2)};
        else if (const qsizetype colon = line.indexOf(':'); colon > 0)
            response_.Headers.Add(line.first(colon), line.sliced(colon + 1).trimmed());
        headerSize_ += bytes.size();
        return headerSize_ <= kMaxHeaderSize;
    }

    bool ReceiveBody(QByteArrayView bytes)
    {
        response_.Body += bytes;
        return response_.Body.size() <= kMaxBodySize;
    }

    const Request& request_;
    CURLM* connections_ = ThreadSession().Connections.get();
    Response response_;
    qsizetype headerSize_ = 0;
    bool awaitsAnswer_ = false;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines_{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), &curl_easy_cleanup};
};

/// The answer, and the authentication schemes that the server offered on the way to it.
std::pair<Response, unsigned long> Exchange(const Request& request, unsigned long authentication,
                                            const std::stop_token& stop)
{
    Transfer transfer(request, authentication);
    Response response = transfer.Run(stop);
    return {std::move(response), transfer.OfferedAuthentication()};
}

} // namespace

Response Send(const Request& request, const std::stop_token& stop)
{
    if (!request.Credential)
        return Exchange(request, CURLAUTH_NONE, stop).first;

    QSet<QString>& basicServers = ThreadSession().BasicServers;
    const QString server = request.Url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (basicServers.contains(server)) {
        auto [response, offered] = Exchange(request, CURLAUTH_BASIC, stop);
        if (response.Status != 401)
            return response;
        basicServers.remove(server);
        if (offered & CURLAUTH_BASIC)
            return response;
    }

    auto [response, offered] = Exchange(request, kPasswordSchemes, stop);
    if (response.Status != 401 && (offered & kPasswordSchemes) == CURLAUTH_BASIC)
        basicServers.insert(server);
    if (response.Status == 401 && (offered & CURLAUTH_NEGOTIATE) && !(offered & kPasswordSchemes))
        return Exchange(request, CURLAUTH_NEGOTIATE, stop).first;
    return response;
}

} // namespace Brevant::HttpTransport
