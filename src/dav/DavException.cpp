#include "dav/DavException.h"

namespace Brevant::Dav {

DavException::DavException(QString message, QString objectData, std::exception_ptr inner)
    : Exception(std::move(message), std::move(inner)), ObjectData(std::move(objectData))
{
    if (!ObjectData.isEmpty())
        AddData("ObjectData", ObjectData);
}

QString DavException::ToString() const
{
    return ObjectData.isEmpty() ? Exception::ToString() : Exception::ToString() + "\nObjectData: " + ObjectData;
}

bool DavAccountRequestException::NamesCondition(XName condition) const
{
    try {
        const XElement answer = XElement::Parse(ResponseData);
        return answer.Is(condition) || answer.Descendant(condition);
    } catch (const DavException&) {
        return false;
    }
}

} // namespace Brevant::Dav
