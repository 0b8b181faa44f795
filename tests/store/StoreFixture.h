#pragma once

#include "store/Database.h"
#include "store/StoreException.h"
#include "store/Transaction.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {

/// A new database, at noon on 19 August 2023 in a zone two hours ahead of UTC.
struct StoreFixture : testing::Test
{
    static UnitOfWork Create()
    {
        Database::CreateDatabaseStructure();
        return UnitOfWork("Test");
    }

    static QUuid NewId() { return QUuid::createUuid(); }

    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin", "2023-08-19 12:00"};
    UnitOfWork store = Create();
};

inline auto FailsWith(StoreFailure failure)
{
    return testing::Throws<StoreException>(testing::Field(&StoreException::Failure, failure));
}

/// One text of each row, to compare a result at a glance.
template <class Row, class Owner>
QStringList Each(const std::vector<Row>& rows, QString Owner::*text)
{
    QStringList texts;
    for (const Row& row : rows)
        texts += row.*text;
    return texts;
}

} // namespace Brevant
