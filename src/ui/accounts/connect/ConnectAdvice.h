#pragma once

#include "model/accounts/AccountType.h"

#include <QString>
#include <exception>

namespace Brevant {

/// What the user can do about a failed attempt to connect; empty when the error's own message is all there is to say.
QString GetConnectAdvice(const std::exception_ptr& error, AccountAuthorizationMode mode);

/// Whether the attempt ended before any request left, so that no answer of a server can tell more than the advice.
bool IsRefusedBeforeSending(const std::exception_ptr& error);

} // namespace Brevant
