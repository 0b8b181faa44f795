#include "common/serialization/JsonUtility.h"
#include "common/settings/AccountSecurityInfo.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

// An account's security info holds up to five secrets; it is written and read back on every token refresh and load.

namespace Brevant {
namespace {

void UseTemporaryHome()
{
    static const QTemporaryDir home;
    qputenv("QUILLON_HOME", home.path().toUtf8());
}

void StoredCredentials(benchmark::State& state)
{
    UseTemporaryHome();
    const AccountSecurityInfo info{.Password = "password",
                                   .OAuth2AccessToken =
                                       OAuth2AccessToken{"Bearer", 3600, "calendar", QString(1200, 'a'),
                                                         QString(900, 'i'), QString(100, 'r'), QString(100, 't')}};
    for (auto _ : state) {
        const QString stored = JsonUtility::EncodeJson(info);
        benchmark::DoNotOptimize(JsonUtility::DecodeJson<AccountSecurityInfo>(stored));
    }
}
BENCHMARK(StoredCredentials)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brevant
