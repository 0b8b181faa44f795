#pragma once

#include "common/errors/Exception.h"

namespace Brevant {

class NoNetworkAvailableException : public Exception
{
public:
    NoNetworkAvailableException();
};

class NoInternetAvailableException : public Exception
{
public:
    NoInternetAvailableException();
};

/// Tells a missing network from a string of failed requests. Safe on any thread.
namespace NetworkConnection {

/// Throws one of the two errors above unless the internet can be reached.
void CheckNetworkAvailable();
bool IsInternetAvailable();

} // namespace NetworkConnection
} // namespace Brevant
