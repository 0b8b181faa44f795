#pragma once

#include "common/serialization/EnumNames.h"

namespace Brevant {

// Reports carry the names of these members, never their numbers.

QUILLON_NAMED_ENUM(AnalyticsEventCategory, UserInterface, Synchronisation, Application, SyncTask, LockScreen, Emoji)

// clang-format off
QUILLON_NAMED_ENUM(AnalyticsEventAction,
    SyncStart, SyncEnd, UIFilter, ErrorConnectionNotEstablished, ErrorConnectionNotEstablishedAndTestFailed,
    ErrorConnectionNotEstablishedRecovered, UIStartSync, UIToday, UIAddNewAppointment, UISaveAppointment,
    UIDeleteAppointment, UIAddAccount, UISemanticZoom, ApplicationStart, UIFeedback, UIRateAndReview, UIFaq,
    UIUserVoice, UIEmail, DeviceInfo, TaskStart, TaskEnd, TaskCancelled, AllSyncResult, Resume, Suspend,
    ChangeBackgroundSyncInterval, GoogleManualConfigurationSuccess, SelectedTheme, NoDatabaseOrOld, SyncLockedByGui,
    Start, Finished, UILocate, UIRoute, UINavigate, UIRouteOther, UIRouteWork, UIRouteHome,
    UnsupportedAppointmentDetails, UnsupportedVerb, RegisterDevice, RegisterSubscription, SyncCalendars,
    UIRateAndReviewNewFeature, UIUserVoiceNewFeature, SubscribeToWebCal, ImportICS, ConnectOAuthError,
    MicrosoftSyncStateGone, Invite, LaunchArdelle, SyncTaskLists, SyncTaskItems, LaunchQuillon, UIAddTaskList,
    UIRenameTaskList, UIDeleteTaskList, UIAddTask, UICompleteTask, UISortTasksLastModified, UISortTasksFirstDueDate,
    UISortTasksAlphabetically, UIFilterTasksBoth, UIFilterTasksCompleted, UIFilterTasksTodo, UISaveTask, UIDeleteTask,
    ChangeHistoryInterval, PrintPreview, OAuthUriSchemendOpenedAction, Status, Exception, FacebookHasData,
    FacebookNoData, ShowStartupMessage, StartupMessageAction, EmojiSelected, EnableEmoji,
    ChangeICloudBackgroundSyncInterval, ChangeCaldavBackgroundSyncInterval, ChangeWebcalBackgroundSyncInterval,
    ShareIcs, MicrosoftGraphSyncStateGone)

QUILLON_NAMED_ENUM(AnalyticsViewName,
    YearView, MonthView, WeekView, DayView, ListView, AppointmentView, BirthdayView, AboutSettings, SupportSettings,
    AccountSettings, AccountChooseDialog, AccountConnectDialog, AccountSetupDialog, SyncResultsDialog,
    ReviewApplicationDialog, NewerVersionDialog, OptionsSettings, ColorSettings, ThemingDialog, AccountAddedDialog,
    ConnectOAuthAccountDialog, ConnectExchangeAccountDialog, BackgroundSyncPermissionDialog, LockScreenAccessDialog,
    TranslatorsWantedDialog, NewFeaturesDialog, Search, AddExternalAppointmentDialog, DeleteExternalAppointmentDialog,
    ReplaceExternalAppointmentDialog, MainSettings, LiveTileSettings, StartupDialogsSettings, Invitations, WebUservoice,
    StoreRateAndReview, ConnectWebCalAccountDialog, DebugSettings, EmojiOptionsDialog, SelectEmojiDialog, SearchView,
    InboxView, TodayView, OverdueView, NextDaysView, TaskListView, WindowsFeedbackTool, RemindersSettings,
    FacebookLikeDialog, PrintDialog, ConnectOAuthSecureAccountDialog, ConnectICloudAccountDialog, OtherPlatformsDialog,
    ShareStoreLink, EmojiPicker, SynchronisationSettings, ViewSettings, AppointmentSettings, SecuritySettings,
    HalvernIntegrationDialog)
// clang-format on

} // namespace Brevant
