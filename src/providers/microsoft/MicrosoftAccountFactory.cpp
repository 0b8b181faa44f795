#include "providers/microsoft/MicrosoftAccountFactory.h"

#include "providers/microsoft/calendar/MicrosoftAccount.h"
#include "providers/microsoft/tasks/MicrosoftTaskAccount.h"

namespace Brevant {

using Microsoft::Dialect;

std::shared_ptr<IOAuth2Signin> MicrosoftAccountFactory::OAuth2Signin() const
{
    return std::make_shared<OAuth2>(Dialect::Of(type_).CalendarSignIn());
}

std::shared_ptr<AccountProviderBase> MicrosoftAccountFactory::New() const
{
    return std::make_shared<Microsoft::MicrosoftAccount>(Dialect::Of(type_));
}

std::shared_ptr<IOAuth2Signin> MicrosoftTaskAccountFactory::OAuth2Signin() const
{
    return std::make_shared<OAuth2>(Dialect::Of(type_).TasksSignIn());
}

std::shared_ptr<TaskAccountProviderBase> MicrosoftTaskAccountFactory::New() const
{
    return std::make_shared<Microsoft::MicrosoftTaskAccount>(Dialect::Of(type_));
}

} // namespace Brevant
