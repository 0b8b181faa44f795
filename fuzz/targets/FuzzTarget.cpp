#include "FuzzEntries.h"

#include <cstdint>

// QUILLON_FUZZER_NAME names the entry, so that each fuzzer is a program of its own with a corpus of its own.

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Brevant::Fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto read = Brevant::Fuzz::FindTarget(QUILLON_FUZZER_NAME).Read;
    read(QByteArrayView(data, qsizetype(size)));
    return 0;
}
