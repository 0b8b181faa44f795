#pragma once

#include "DriveProfile.h"

namespace Brevant {

/// Makes seeded random edits in a profile and, as the user's other device, on the server, and knows what both must
/// show once they have synchronised.
class EditScript
{
public:
    /// The subjects that it gives begin with `name`.
    EditScript(const DriveProfile& profile, const DavServer& server, unsigned seed, QString name = {});

    /// "yyyy-MM-" of next month, which the views can show.
    const QString Month;

    /// Adds, renames, moves and deletes in the profile, and adds an event on the server.
    void EditBoth();
    /// Only in the profile, and each kind of edit once at most.
    void EditProfile(int edits);
    /// Adds to the profile, and returns the id.
    QString Add();
    /// "rename", "move" or "delete" an item of the profile, this one or any. Returns its id.
    QString EditOne(const QString& kind, const QString& id = {});
    /// Adds an event on the server as another device would.
    void AddOnServer();
    /// The same for a series of three days. Its occurrences have one subject, so `ExpectedSubjects` no longer holds.
    void AddSeriesOnServer();
    /// The id of an item whose subject begins so.
    QString IdOf(const QString& subject) const;

    /// The lines that `DriveProfile::Shown` must give once everything has been sent and received.
    QStringList Expected() const;
    QStringList ExpectedSubjects() const;
    /// Takes the profile's list as the truth from now on.
    void Settle();
    std::size_t Count() const { return local_.size(); }

private:
    QString RandomStart();
    /// A profile item, at random.
    std::map<QString, QString>::iterator Pick();

    const DriveProfile& profile_;
    const DavServer& server_;
    std::mt19937 random_;
    const QString name_;
    int counter_ = 0;
    /// Lines by id, for what the profile has.
    std::map<QString, QString> local_;
    /// Lines that the server has and the profile has not received yet.
    QStringList remote_;
};

} // namespace Brevant
