#pragma once

#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

/// The version, the installation id and the system, with the maker's pages. None of its links closes it.
class AboutSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The side-bar manager opens it")
    Q_PROPERTY(QString applicationVersion MEMBER applicationVersion_ CONSTANT)
    Q_PROPERTY(QString applicationID MEMBER applicationID_ CONSTANT)
    Q_PROPERTY(QString osVersion MEMBER osVersion_ CONSTANT)
    Q_PROPERTY(QString websiteUrl MEMBER websiteUrl_ CONSTANT)
    Q_PROPERTY(bool hasPrivacyPolicy READ HasPrivacyPolicy CONSTANT)
    Q_PROPERTY(bool hasUpdates READ HasUpdates CONSTANT)
    Q_PROPERTY(bool canContactUs READ CanContactUs CONSTANT)

public:
    explicit AboutSettingsSideBar(std::function<void()> contactUs);

    Q_INVOKABLE void contactUs();
    Q_INVOKABLE void openWebsite();
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void checkForUpdates();

private:
    bool HasPrivacyPolicy() const { return !privacyPolicyUrl_.isEmpty(); }
    bool HasUpdates() const { return !updateAppUrl_.isEmpty(); }
    bool CanContactUs() const;
    void Open(const QString& url, const QString& action);

    std::function<void()> contactUs_;
    QString applicationVersion_;
    QString applicationID_;
    QString osVersion_;
    QString websiteUrl_;
    QString privacyPolicyUrl_;
    QString updateAppUrl_;
};

} // namespace Brevant
