/*
 * Links the two Google factories to their account classes and sign-ins, with calendar and tasks
 * kept apart. The account headers are included here and not in the factory header, so code that
 * uses the factories does not depend on them.
 */
#include "providers/google/GoogleAccountFactory.h"

#include "providers/google/calendar/GoogleAccount.h"
#include "providers/google/rest/OAuth2Google.h"
#include "providers/google/tasks/GoogleTaskAccount.h"

namespace Brevant {

std::shared_ptr<IOAuth2Signin> GoogleAccountFactory::OAuth2Signin() const
{
    return std::make_shared<OAuth2>(Google::GoogleCalendarSignIn());
}

std::shared_ptr<AccountProviderBase> GoogleAccountFactory::New() const
{
    return std::make_shared<Google::GoogleAccount>();
}

std::shared_ptr<IOAuth2Signin> GoogleTaskAccountFactory::OAuth2Signin() const
{
    return std::make_shared<OAuth2>(Google::GoogleTasksSignIn());
}

std::shared_ptr<TaskAccountProviderBase> GoogleTaskAccountFactory::New() const
{
    return std::make_shared<Google::GoogleTaskAccount>();
}

} // namespace Brevant
