/*
 * Turns the platform's current connectivity level into a localised exception or a plain yes or no.
 */
#include "common/http/NetworkConnection.h"

#include "common/text/Localizer.h"
#include "platform/Connectivity.h"

namespace Brevant {

NoNetworkAvailableException::NoNetworkAvailableException() : Exception(Localizer::GetString("NoNetworkAvailable")) {}

NoInternetAvailableException::NoInternetAvailableException() : Exception(Localizer::GetString("NoInternetAvailable")) {}

void NetworkConnection::CheckNetworkAvailable()
{
    // One reading decides between the two errors. Both mean the internet is out of reach, so a
    // level of `NoInternet` also makes `IsInternetAvailable` false.
    switch (Connectivity::Current()) {
    case ConnectivityLevel::NoNetwork: throw NoNetworkAvailableException();
    case ConnectivityLevel::NoInternet: throw NoInternetAvailableException();
    case ConnectivityLevel::Internet: break;
    }
}

bool NetworkConnection::IsInternetAvailable()
{
    return Connectivity::Current() == ConnectivityLevel::Internet;
}

} // namespace Brevant
