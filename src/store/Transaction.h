#pragma once

#include "common/locks/AsyncLock.h"
#include "store/UnitOfWork.h"
#include "store/sqlite/Connection.h"

namespace Brevant {

/// A write transaction, rolled back unless committed.
///
/// It holds the process's write lock from start to end. Writers get the lock in the order in which they asked, so a
/// user's edit gets in between two batches of a synchronisation. Never hold one across a request; starting a second
/// on the same thread throws.
class Transaction
{
public:
    /// Waits for the write lock. Without a name it takes that of the unit of work.
    explicit Transaction(Brevant::UnitOfWork& unitOfWork, QString callerName = {},
                         Durability durability = Durability::Full);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    Brevant::UnitOfWork& UnitOfWork() const { return unitOfWork_; }
    /// A number that no other transaction of the process has, so that what was read under this one can be kept for it.
    quint64 Serial() const { return serial_; }

    /// When this returns the changes are on the disk, unless they are `Refetchable`; when it throws none of them is.
    void Commit();
    void Rollback();

private:
    void End() noexcept;

    Brevant::UnitOfWork& unitOfWork_;
    QString name_;
    quint64 serial_;
    /// Empty once the transaction has ended.
    AsyncLock::Releaser writeLock_;
};

} // namespace Brevant
