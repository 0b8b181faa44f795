/*
 * Keeps a set of abilities as bits of one int. A scoped enum has no bit operators of its own, so
 * the functions here cast to int and back.
 */
#pragma once

namespace Brevant {

/// Flags for what a calendar supports or an appointment allows.
enum class AppointmentSupportedType {
    // `IsSet` with `None` is true for any value, so compare with `None` directly to find an empty
    // set.
    None = 0,
    Edit = 1,
    Delete = 2,
    Subject = 4,
    StartEndDateTime = 8,
    WholeDay = 16,
    CategoryColor = 32,
    RecurrencePattern = 64,
    Location = 128,
    Reminder = 256,
    Description = 512,
    RecurrencePatternMultipleYears = 1024,
    // A new flag needs a single bit of its own; 2048 is not taken by any flag here.
    Invitees = 4096,
    Respond = 8192,
    RespondByUrl = 16384,
    MeetingUrl = 32768,
    Emoji = 65536,
};

constexpr AppointmentSupportedType operator|(AppointmentSupportedType a, AppointmentSupportedType b)
{
    // `Edit | Delete` is 1 | 2 = 3, a valid value although no enumerator has that number.
    return static_cast<AppointmentSupportedType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr AppointmentSupportedType operator&(AppointmentSupportedType a, AppointmentSupportedType b)
{
    return static_cast<AppointmentSupportedType>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr AppointmentSupportedType& operator|=(AppointmentSupportedType& supports, AppointmentSupportedType flags)
{
    return supports = supports | flags;
}

/// True when every one of `flags` is set.
constexpr bool IsSet(AppointmentSupportedType supports, AppointmentSupportedType flags)
{
    // Comparing with `flags` rather than with zero demands all of them: `Edit` (1) tested for
    // `Edit | Delete` (3) gives 1, not 3, hence false.
    return (supports & flags) == flags;
}

[[nodiscard]] constexpr AppointmentSupportedType Unset(AppointmentSupportedType supports,
                                                       AppointmentSupportedType flags)
{
    // Taking `Delete` (2) from 7 leaves 5; a flag that was not set changes nothing. The argument
    // itself stays as it was, so use the result.
    return static_cast<AppointmentSupportedType>(static_cast<int>(supports) & ~static_cast<int>(flags));
}

} // namespace Brevant
