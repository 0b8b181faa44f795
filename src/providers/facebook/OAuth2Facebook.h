#pragma once

#include "accounts/web/OAuth2.h"

namespace Brevant::Facebook {

/// The service's web site: its sign-in dialog, the page that a sign-in ends on, and the events' own pages.
inline constexpr auto kWebUrlSetting = "Facebook/WebUrl";

/// The implicit flow: the sign-in ends on the service's own page with the token in its address. That token cannot be
/// refreshed, so the user signs in again once it has expired.
OAuth2Client OAuth2Facebook();

} // namespace Brevant::Facebook
