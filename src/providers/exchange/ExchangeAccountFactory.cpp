#include "providers/exchange/ExchangeAccountFactory.h"

#include "providers/exchange/ExchangeAccount.h"

namespace Brevant {

std::shared_ptr<AccountProviderBase> ExchangeAccountFactory::New() const
{
    return std::make_shared<Exchange::ExchangeAccount>();
}

} // namespace Brevant
