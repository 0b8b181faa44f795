#include "support/exchange/ExchangeService.h"

#include "support/exchange/RequestSchema.h"

#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <array>
#include <atomic>

namespace Brevant {
namespace {

constexpr auto kTypes = "http://schemas.microsoft.com/exchange/services/2006/types";
constexpr auto kMessages = "http://schemas.microsoft.com/exchange/services/2006/messages";

std::string_view LocalName(const pugi::xml_node& node)
{
    const std::string_view name = node.name();
    return name.substr(name.find(':') + 1);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view localName)
{
    return node.find_child([&](const pugi::xml_node& child) { return LocalName(child) == localName; });
}

std::vector<pugi::xml_node> Descendants(const pugi::xml_node& node, std::string_view localName)
{
    std::vector<pugi::xml_node> found;
    struct Walker : pugi::xml_tree_walker
    {
        std::string_view Name;
        std::vector<pugi::xml_node>* Found;
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_element && LocalName(node) == Name)
                Found->push_back(node);
            return true;
        }
    } walker;
    walker.Name = localName;
    walker.Found = &found;
    const_cast<pugi::xml_node&>(node).traverse(walker);
    return found;
}

/// The member that a change names by its path, such as "Subject" for "item:Subject".
std::string FieldOf(const pugi::xml_node& change)
{
    const std::string path = Child(change, "FieldURI").attribute("FieldURI").value();
    return path.substr(path.find(':') + 1);
}

QString Markup(const pugi::xml_node& node)
{
    struct Sink : pugi::xml_writer
    {
        QByteArray Bytes;
        void write(const void* data, size_t size) override { Bytes.append(static_cast<const char*>(data), size); }
    } sink;
    node.print(sink, "", pugi::format_raw);
    return QString::fromUtf8(sink.Bytes);
}

/// Strips the prefix from an element and all below it, so that what is stored is unprefixed.
void Unprefix(pugi::xml_node node)
{
    if (node.type() != pugi::node_element)
        return;
    node.set_name(std::string(LocalName(node)).c_str());
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;) {
        const pugi::xml_attribute next = attribute.next_attribute();
        if (std::string_view(attribute.name()).starts_with("xmlns"))
            node.remove_attribute(attribute);
        attribute = next;
    }
    for (pugi::xml_node child : node.children())
        Unprefix(child);
}

void Prefix(pugi::xml_node node)
{
    if (node.type() != pugi::node_element)
        return;
    node.set_name(("t:" + std::string(LocalName(node))).c_str());
    for (pugi::xml_node child : node.children())
        Prefix(child);
}

QString Envelope(const QString& body)
{
    return QString(
               R"(<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/">)"
               R"(<s:Header><h:ServerVersionInfo xmlns:h="%1" MajorVersion="8" MinorVersion="3" Version="V2_10" />)"
               R"(<h:Unknown xmlns:h="%1" /></s:Header>)"
               R"(<s:Body xmlns:m="%2" xmlns:t="%1">%3</s:Body></s:Envelope>)")
        .arg(kTypes, kMessages, body);
}

QString Message(const QString& name, const QString& content = {}, const QString& code = {})
{
    const bool isError = !code.isEmpty();
    return QString(
               R"(<m:%1ResponseMessage ResponseClass="%2">%3<m:ResponseCode>%4</m:ResponseCode>%5</m:%1ResponseMessage>)")
        .arg(name, isError ? "Error" : "Success", isError ? "<m:MessageText>Refused: " + code + "</m:MessageText>" : "",
             isError ? code : "NoError", content);
}

QString Response(const QString& name, const QString& messages)
{
    return QString("<m:%1Response><m:ResponseMessages>%2</m:ResponseMessages></m:%1Response>").arg(name, messages);
}

QString Escape(QString text)
{
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

QString SchemaFault(const QString& fault)
{
    return QString(
               R"(<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/">)"
               R"(<s:Body><s:Fault><faultcode xmlns:a="%1">a:ErrorSchemaValidation</faultcode>)"
               R"(<faultstring xml:lang="en-US">The request failed schema validation: %2</faultstring>)"
               R"(<detail><e:ResponseCode xmlns:e="%1">ErrorSchemaValidation</e:ResponseCode></detail>)"
               R"(</s:Fault></s:Body></s:Envelope>)")
        .arg(kTypes, Escape(fault));
}

} // namespace

struct ExchangeService::Item
{
    QString Folder;
    pugi::xml_document Document;
    int ChangeKey = 1;
    int Created = 0;
    int Version = 0;
    bool IsDeleted = false;
    bool IsHidden = false;

    pugi::xml_node Root() const { return Document.document_element(); }
};

int SentRequest::Count(const char* localName) const
{
    pugi::xml_document document;
    document.load_string(Body.toUtf8().constData());
    return int(Descendants(document, localName).size());
}

QStringList SentRequest::Texts(const char* localName) const
{
    pugi::xml_document document;
    document.load_string(Body.toUtf8().constData());
    QStringList texts;
    for (const pugi::xml_node& node : Descendants(document, localName))
        texts += QString::fromUtf8(node.text().get());
    return texts;
}

QStringList SentRequest::Attributes(const char* localName, const char* attribute) const
{
    pugi::xml_document document;
    document.load_string(Body.toUtf8().constData());
    QStringList values;
    for (const pugi::xml_node& node : Descendants(document, localName)) {
        if (const auto found = node.attribute(attribute))
            values += QString::fromUtf8(found.value());
    }
    return values;
}

ExchangeService::ExchangeService(LoopbackServer::Security security)
    : RequestFolder(qEnvironmentVariable("QUILLON_EWS_REQUESTS")),
      server_([this](const HttpRequest& request) { return Handle(request); }, security)
{
}

QString ExchangeService::Url() const
{
    return server_.Url("/EWS/Exchange.asmx");
}

ExchangeService::~ExchangeService() = default;

AccountSecurityInfo ExchangeService::Credentials() const
{
    return {.EMailAdress = kAddress, .Password = kPassword, .ServerUrl = Url()};
}

QString ExchangeService::NewId()
{
    return QString("AAMk%1=").arg(++nextId_);
}

QString ExchangeService::Put(const QString& children, const QString& folder)
{
    const QString id = NewId();
    auto item = std::make_shared<Item>();
    item->Folder = folder;
    const QByteArray text = ("<CalendarItem>" + children + "</CalendarItem>").toUtf8();
    if (!item->Document.load_buffer(text.constData(), size_t(text.size())))
        throw std::invalid_argument("Malformed item: " + children.toStdString());
    item->Created = item->Version = ++version_;
    items_[id] = item;
    return id;
}

QString ExchangeService::PutHidden(const QString& children)
{
    const QString id = Put(children);
    items_[id]->IsHidden = true;
    return id;
}

void ExchangeService::Change(const QString& id, const QString& element)
{
    Item& item = *items_.at(id);
    pugi::xml_document change;
    change.load_string(element.toUtf8().constData());
    const pugi::xml_node value = change.document_element();
    if (const auto old = Child(item.Root(), LocalName(value)))
        item.Root().remove_child(old);
    item.Root().append_copy(value);
    ++item.ChangeKey;
    item.Version = ++version_;
}

void ExchangeService::Remove(const QString& id)
{
    Item& item = *items_.at(id);
    item.IsDeleted = true;
    item.Version = ++version_;
}

QString ExchangeService::ItemXml(const QString& id) const
{
    const auto found = items_.find(id);
    if (found == items_.end() || found->second->IsDeleted)
        return {};
    QString children;
    for (const pugi::xml_node& child : found->second->Root().children())
        children += Markup(child);
    return children;
}

QStringList ExchangeService::Ids(const QString& folder) const
{
    QStringList ids;
    for (const auto& [id, item] : items_) {
        if (item->Folder == folder && !item->IsDeleted && !item->IsHidden)
            ids += id;
    }
    return ids;
}

std::vector<SentRequest> ExchangeService::TakeRequests(const QString& operation)
{
    std::vector<SentRequest> taken;
    std::vector<SentRequest> kept;
    for (SentRequest& request : requests_)
        (operation.isEmpty() || request.Operation == operation ? taken : kept).push_back(std::move(request));
    requests_ = std::move(kept);
    return taken;
}

QStringList ExchangeService::Operations(const std::vector<SentRequest>& requests) const
{
    QStringList names;
    for (const SentRequest& request : requests)
        names += request.Operation;
    return names;
}

HttpResponse ExchangeService::Handle(const HttpRequest& request)
{
    SentRequest sent{request.Header("SOAPAction").section('/', -1), request.Text(),
                     !request.Header("Authorization").isEmpty(), request.Connection};
    const QString expected = "Basic " + QByteArray(QString("%1:%2").arg(UserName, kPassword).toUtf8()).toBase64();
    if (request.Header("Authorization") != expected) {
        if (sent.IsSignedIn)
            requests_.push_back(sent);
        HttpResponse refusal = HttpResponse::Text("Unauthorized", 401);
        refusal.Headers.Add("WWW-Authenticate", R"(Basic realm="mail")");
        return refusal;
    }
    if (!RequestFolder.isEmpty()) {
        // Numbered across the mailboxes of a run, which may share the folder.
        static std::atomic<int> written = 0;
        const QString name = QString("%1-%2.xml").arg(++written, 5, 10, QChar('0')).arg(sent.Operation);
        QFile file(QDir(RequestFolder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(request.Body);
    }
    requests_.push_back(sent);
    if (Intercept) {
        if (auto answer = Intercept(sent))
            return *answer;
    }
    // As a server does, before it reads anything.
    if (const auto fault = CheckRequestStructure(request.Body))
        return HttpResponse::Xml(SchemaFault(*fault), 500);
    pugi::xml_document document;
    if (!document.load_buffer(request.Body.constData(), size_t(request.Body.size())))
        return HttpResponse::Text("Malformed request", 400);
    const pugi::xml_node body = Child(document.document_element(), "Body");
    const pugi::xml_node operation = body.first_child();
    return HttpResponse::Xml(Envelope(Answer(sent, operation)));
}

QString ExchangeService::Answer(const SentRequest& sent, const pugi::xml_node& operation)
{
    const QString& name = sent.Operation;
    if (Fail) {
        if (const auto code = Fail(sent)) {
            if (name == "GetUserOofSettings")
                return "<m:GetUserOofSettingsResponse>" + Message("", {}, *code) + "</m:GetUserOofSettingsResponse>";
            return Response(name, Message(name, {}, *code));
        }
    }
    if (name == "GetUserOofSettings") {
        return R"(<m:GetUserOofSettingsResponse><m:ResponseMessage ResponseClass="Success"><m:ResponseCode>NoError</m:ResponseCode></m:ResponseMessage>)"
               R"(<t:OofSettings><t:OofState>Disabled</t:OofState></t:OofSettings></m:GetUserOofSettingsResponse>)";
    }
    if (name == "SyncFolderItems")
        return SyncFolderItems(operation);
    if (name == "GetItem")
        return GetItem(operation);
    if (name == "CreateItem")
        return CreateItem(operation);
    if (name == "UpdateItem")
        return UpdateItem(operation);
    if (name == "DeleteItem")
        return DeleteItem(operation);
    if (name == "FindFolder")
        return FindFolder();
    if (name == "ResolveNames")
        return ResolveNames();
    if (name == "Subscribe") {
        return Response(name,
                        Message(name, "<m:SubscriptionId>sub-1</m:SubscriptionId><m:Watermark>w-1</m:Watermark>"));
    }
    return Response(name, Message(name, {}, "ErrorInvalidRequest"));
}

HttpResponse ExchangeService::Success(const QString& operation, const QString& content)
{
    return HttpResponse::Xml(Envelope(Response(operation, Message(operation, content))));
}

QString ExchangeService::ItemElement(const QString& id) const
{
    // As servers write it: every member with the prefix of its namespace.
    const Item& item = *items_.at(id);
    pugi::xml_document copy;
    copy.append_copy(item.Root());
    Prefix(copy.document_element());
    QString children;
    for (const pugi::xml_node& child : copy.document_element().children())
        children += Markup(child);
    return QString(R"(<t:CalendarItem><t:ItemId Id="%1" ChangeKey="ck%2" />%3</t:CalendarItem>)")
        .arg(id, QString::number(item.ChangeKey), children);
}

QString ExchangeService::SyncFolderItems(const pugi::xml_node& request)
{
    const pugi::xml_node target = Child(request, "SyncFolderId").first_child();
    const QString folder = QString::fromUtf8(target.attribute("Id").value());
    const QString state = QString::fromUtf8(Child(request, "SyncState").text().get());
    int max = std::min(Child(request, "MaxChangesReturned").text().as_int(), MaxPageSize);
    if (!PageSizes.empty()) {
        max = std::min(max, PageSizes.front());
        PageSizes.erase(PageSizes.begin());
    }
    int since = 0;
    if (!state.isEmpty()) {
        const QStringList parts = state.split(':');
        if (parts.size() != 3 || parts.at(0).toInt() != generation_)
            return Response("SyncFolderItems", Message("SyncFolderItems", {}, "ErrorInvalidSyncStateData"));
        since = parts.at(1).toInt();
    }

    std::vector<std::pair<int, QString>> changed;
    for (const auto& [id, item] : items_) {
        if (item->Folder == folder && !item->IsHidden && item->Version > since &&
            !(item->IsDeleted && item->Created > since))
            changed.emplace_back(item->Version, id);
    }
    std::ranges::sort(changed);
    QString changes;
    int reached = since;
    int count = 0;
    for (const auto& [version, id] : changed) {
        if (count == max)
            break;
        const Item& item = *items_.at(id);
        if (item.IsDeleted)
            changes +=
                QString(R"(<t:Delete><t:ItemId Id="%1" ChangeKey="ck%2" /></t:Delete>)").arg(id).arg(item.ChangeKey);
        else
            changes += QString("<t:%1>%2</t:%1>").arg(item.Created > since ? "Create" : "Update", ItemElement(id));
        reached = version;
        ++count;
    }
    const bool isLast = count == int(changed.size());
    const QString content =
        QString("<m:SyncState>%1:%2:%3</m:SyncState><m:IncludesLastItemInRange>%4</m:IncludesLastItemInRange>"
                "<m:Changes>%5</m:Changes>")
            .arg(generation_)
            .arg(isLast ? version_ : reached)
            // Each answer's state is new, as a server's are, also where it has not gone on.
            .arg(++answers_)
            .arg(isLast ? "true" : "false", changes);
    return Response("SyncFolderItems", Message("SyncFolderItems", content));
}

QString ExchangeService::GetItem(const pugi::xml_node& request)
{
    QString messages;
    for (const pugi::xml_node& id : Child(request, "ItemIds").children()) {
        QString itemId = QString::fromUtf8(id.attribute("Id").value());
        if (LocalName(id) == "OccurrenceItemId")
            itemId =
                QString("%1-%2").arg(id.attribute("RecurringMasterId").value(), id.attribute("InstanceIndex").value());
        const auto found = items_.find(itemId);
        if (found == items_.end() || found->second->IsDeleted)
            messages += Message("GetItem", "<m:Items />", "ErrorItemNotFound");
        else
            messages += Message("GetItem", "<m:Items>" + ItemElement(itemId) + "</m:Items>");
    }
    return Response("GetItem", messages);
}

QString ExchangeService::CreateItem(const pugi::xml_node& request)
{
    const pugi::xml_node target = Child(request, "SavedItemFolderId").first_child();
    const QString folder = target ? QString::fromUtf8(target.attribute("Id").value()) : "calendar";
    QString created;
    for (pugi::xml_node item : Child(request, "Items").children()) {
        if (LocalName(item) != "CalendarItem")
            continue; // An answer to an invitation changes nothing here.
        Unprefix(item);
        QString children;
        for (const pugi::xml_node& child : item.children())
            children += Markup(child);
        const QString id = Put(children, folder);
        created += QString(R"(<t:CalendarItem><t:ItemId Id="%1" ChangeKey="ck1" /></t:CalendarItem>)").arg(id);
    }
    return Response("CreateItem", Message("CreateItem", "<m:Items>" + created + "</m:Items>"));
}

QString ExchangeService::UpdateItem(const pugi::xml_node& request)
{
    QString messages;
    for (const pugi::xml_node& change : Child(request, "ItemChanges").children()) {
        const pugi::xml_node id = change.first_child();
        QString itemId = QString::fromUtf8(id.attribute("Id").value());
        if (LocalName(id) == "OccurrenceItemId") {
            const QString master = QString::fromUtf8(id.attribute("RecurringMasterId").value());
            itemId = master + '-' + id.attribute("InstanceIndex").value();
            if (!items_.contains(itemId) && items_.contains(master)) {
                // The occurrence gets an item of its own, a copy of its series.
                const QString copy = Put(ItemXml(master));
                items_[itemId] = items_.at(copy);
                items_.erase(copy);
                items_[itemId]->IsHidden = true;
                Change(itemId, "<CalendarItemType>Exception</CalendarItemType>");
            }
        }
        if (!items_.contains(itemId) || items_.at(itemId)->IsDeleted) {
            messages += Message("UpdateItem", {}, "ErrorItemNotFound");
            continue;
        }
        // A change carries the one member that its path names; a refused change changes nothing.
        QString refusal;
        for (const pugi::xml_node& update : Child(change, "Updates").children()) {
            const pugi::xml_node carrier = Child(update, "CalendarItem");
            const auto members = std::distance(carrier.children().begin(), carrier.children().end());
            if (LocalName(update) == "SetItemField" && members != 1)
                refusal = "ErrorIncorrectUpdatePropertyCount";
            else if (LocalName(update) == "SetItemField" && !Child(carrier, FieldOf(update)))
                refusal = "ErrorUpdatePropertyMismatch";
        }
        if (!refusal.isEmpty()) {
            messages += Message("UpdateItem", {}, refusal);
            continue;
        }
        for (pugi::xml_node update : Child(change, "Updates").children()) {
            const std::string field = FieldOf(update);
            if (LocalName(update) == "DeleteItemField") {
                Item& item = *items_.at(itemId);
                if (const auto old = Child(item.Root(), field))
                    item.Root().remove_child(old);
                item.Version = ++version_;
                continue;
            }
            pugi::xml_node value = Child(Child(update, "CalendarItem"), field);
            Unprefix(value);
            Change(itemId, Markup(value));
        }
        messages += Message("UpdateItem",
                            "<m:Items>" +
                                QString(R"(<t:CalendarItem><t:ItemId Id="%1" ChangeKey="ck%2" /></t:CalendarItem>)")
                                    .arg(itemId)
                                    .arg(items_.at(itemId)->ChangeKey) +
                                "</m:Items>");
    }
    return Response("UpdateItem", messages);
}

QString ExchangeService::DeleteItem(const pugi::xml_node& request)
{
    QString messages;
    for (const pugi::xml_node& id : Child(request, "ItemIds").children()) {
        QString itemId = QString::fromUtf8(id.attribute("Id").value());
        if (LocalName(id) == "OccurrenceItemId") {
            messages += Message("DeleteItem");
            continue;
        }
        if (!items_.contains(itemId) || items_.at(itemId)->IsDeleted) {
            messages += Message("DeleteItem", {}, "ErrorItemNotFound");
            continue;
        }
        Remove(itemId);
        messages += Message("DeleteItem");
    }
    return Response("DeleteItem", messages);
}

QString ExchangeService::FindFolder()
{
    QString folders;
    for (const Folder& folder : Folders) {
        folders += QString(R"(<t:%1><t:FolderId Id="%2" ChangeKey="fk" /><t:DisplayName>%3</t:DisplayName>)"
                           R"(<t:TotalCount>0</t:TotalCount></t:%1>)")
                       .arg(folder.Kind, folder.Id, Escape(folder.Name));
    }
    return Response(
        "FindFolder",
        Message("FindFolder", QString(R"(<m:RootFolder TotalItemsInView="%1" IncludesLastItemInRange="true">)"
                                      "<t:Folders>%2</t:Folders></m:RootFolder>")
                                  .arg(Folders.size())
                                  .arg(folders)));
}

QString ExchangeService::ResolveNames()
{
    QString set;
    for (const auto& [name, address, routing] : Resolutions) {
        set += QString(
                   "<t:Resolution><t:Mailbox><t:Name>%1</t:Name><t:EmailAddress>%2</t:EmailAddress>"
                   "<t:RoutingType>%3</t:RoutingType><t:MailboxType>Mailbox</t:MailboxType></t:Mailbox></t:Resolution>")
                   .arg(Escape(name), Escape(address), routing);
    }
    return Response("ResolveNames", Message("ResolveNames", "<m:ResolutionSet>" + set + "</m:ResolutionSet>"));
}

// Autodiscover

AutodiscoverService::AutodiscoverService()
    : https_(
          [this](const HttpRequest& request) {
              const QString host = request.Header("Host").section(':', 0, 0);
              std::function<HttpResponse(const HttpRequest&)> answer;
              {
                  const std::scoped_lock lock(mutex_);
                  requests_ += "https://" + host + request.Target +
                               (request.Header("Authorization").isEmpty() ? "" : "+credentials");
                  if (const auto found = Https.find(host); found != Https.end())
                      answer = found->second;
              }
              if (!answer)
                  return HttpResponse::Text("Not found", 404);
              // Credentials are given only when asked for.
              if (request.Header("Authorization").isEmpty()) {
                  HttpResponse challenge = HttpResponse::Text("Unauthorized", 401);
                  challenge.Headers.Add("WWW-Authenticate", R"(Basic realm="autodiscover")");
                  return challenge;
              }
              return answer(request);
          },
          LoopbackServer::Security::SelfSignedTls),
      http_([this](const HttpRequest& request) {
          const QString host = request.Header("Host").section(':', 0, 0);
          std::function<HttpResponse(const HttpRequest&)> probe;
          {
              const std::scoped_lock lock(mutex_);
              requests_ +=
                  "http://" + host + request.Target + (request.Header("Authorization").isEmpty() ? "" : "+credentials");
              probe = Probe;
          }
          return probe ? probe(request) : HttpResponse::Text("Not found", 404);
      })
{
}

AutodiscoverService::~AutodiscoverService() = default;

QStringList AutodiscoverService::Requests() const
{
    const std::scoped_lock lock(mutex_);
    return requests_;
}

int AutodiscoverService::HttpsPort() const
{
    return https_.Port();
}

int AutodiscoverService::HttpPort() const
{
    return http_.Port();
}

HttpResponse AutodiscoverService::Settings(const std::vector<std::pair<QString, QString>>& protocols,
                                           const QString& authPackage)
{
    QString entries;
    for (const auto& [type, url] : protocols) {
        entries += QString("<Protocol><Type>%1</Type><Server>mail</Server><ASUrl>%2</ASUrl><Port>443</Port>"
                           "<AuthPackage>%3</AuthPackage></Protocol>")
                       .arg(type, Escape(url), authPackage);
    }
    return HttpResponse::Xml(
        QString(
            R"(<?xml version="1.0" encoding="utf-8"?><Autodiscover xmlns="http://schemas.microsoft.com/exchange/autodiscover/responseschema/2006">)"
            R"(<Response xmlns="http://schemas.microsoft.com/exchange/autodiscover/outlook/responseschema/2006a">)"
            "<User><DisplayName>Ann</DisplayName></User><Account><AccountType>email</AccountType><Action>settings</"
            "Action>"
            "%1</Account></Response></Autodiscover>")
            .arg(entries));
}

HttpResponse AutodiscoverService::RedirectAddress(const QString& address)
{
    return HttpResponse::Xml(
        QString(
            R"(<Autodiscover xmlns="http://schemas.microsoft.com/exchange/autodiscover/responseschema/2006">)"
            R"(<Response xmlns="http://schemas.microsoft.com/exchange/autodiscover/outlook/responseschema/2006a">)"
            "<Account><Action>redirectAddr</Action><RedirectAddr>%1</RedirectAddr></Account></Response></Autodiscover>")
            .arg(Escape(address)));
}

HttpResponse AutodiscoverService::Error(const QString& code)
{
    return HttpResponse::Xml(
        QString(R"(<Autodiscover xmlns="http://schemas.microsoft.com/exchange/autodiscover/responseschema/2006">)"
                R"(<Response><Error Time="10:00:00" Id="1"><ErrorCode>%1</ErrorCode><Message>No mailbox</Message>)"
                "</Error></Response></Autodiscover>")
            .arg(code));
}

} // namespace Brevant
