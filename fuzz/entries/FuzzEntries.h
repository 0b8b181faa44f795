#pragma once

#include <QByteArrayView>
#include <span>
#include <stdexcept>
#include <string_view>

/// What a fuzzer hands each of its inputs to, and the tests the inputs that once failed. An entry reads the input as
/// the program reads it from outside, and then uses what it read as the program would. It returns when the reader
/// accepted or refused the input as documented; anything else escapes it: a `Finding`, or an error that the reader
/// never throws.
namespace Brevant::Fuzz {

/// A promise of a reader that an input broke.
struct Finding : std::logic_error
{
    using std::logic_error::logic_error;
};

#define QUILLON_FUZZ_TARGET(name, entry) void entry(QByteArrayView input);
#include "FuzzTargets.inc"
#undef QUILLON_FUZZ_TARGET

struct Target
{
    std::string_view Name;
    void (*Read)(QByteArrayView input);
};

std::span<const Target> Targets();
/// Throws `std::out_of_range` for a name that no line of FuzzTargets.inc gives.
const Target& FindTarget(std::string_view name);

/// Fixes what the entries depend on besides the input, the device's zone, so that a finding repeats.
void Prepare();

} // namespace Brevant::Fuzz
