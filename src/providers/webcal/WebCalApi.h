#pragma once

#include "formats/feed/VCalendar.h"

#include <stop_token>

/// Feed addresses, which begin with http, https, webcal or webcals, and their download.
namespace Brevant::WebCalApi {

bool IsFeedAddress(const QString& address);
/// With its scheme turned into http or https; "webcal" is secure when nothing else is allowed.
QString FetchAddress(const QString& address);
/// Without scheme, password and query, where private feeds keep their key.
QString DisplayAddress(const QString& address);

/// Throws an account exception when the request fails, and `ParseException` when the answer is no calendar.
ICal::VCalendar GetWebCalendarData(std::stop_token cancel, const QString& address);

} // namespace Brevant::WebCalApi
