#include "platform/SqliteVersion.h"

#include <sqlite3.h>

namespace Brevant::SqliteVersion {

bool MayCopyLogBesideWriters(int version)
{
    return version >= 3051003 || (version >= 3050007 && version < 3051000) || (version >= 3044006 && version < 3045000);
}

bool MayCopyLogBesideWriters()
{
    static const bool isMended = MayCopyLogBesideWriters(sqlite3_libversion_number());
    return isMended;
}

} // namespace Brevant::SqliteVersion
