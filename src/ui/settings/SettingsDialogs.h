#pragma once

#include <functional>

namespace Brevant {

/// The dialogs that the side bars open and that are shown by others. An empty one leaves its entry out.
struct SettingsDialogs
{
    /// Opens over the options side bar, which stays.
    std::function<void()> ShowTheming;
    /// The same.
    std::function<void()> ShowEmojiSettings;
    std::function<void()> ShowSupportContact;
    /// Explains that the system refused to let the application synchronise in the background.
    std::function<void()> ShowBackgroundSyncPermission;
};

} // namespace Brevant
