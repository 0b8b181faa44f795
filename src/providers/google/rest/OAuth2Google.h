#pragma once

#include "accounts/web/OAuth2.h"

/// The two registrations at Google's sign-in: the calendar's and the task list's.
namespace Brevant::Google {

OAuth2Client GoogleCalendarSignIn();
OAuth2Client GoogleTasksSignIn();

} // namespace Brevant::Google
