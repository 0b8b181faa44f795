/*
 * Makes each edit twice: for real, in the profile or on the server, and in a model that keeps an
 * item as one line, its start and then its subject. Edits of the profile change `local_`,
 * additions on the server extend `remote_`, and Expected joins the two for comparison with what a
 * profile shows. After a synchronisation Settle empties `remote_` and reads `local_` anew, so that
 * received items can be edited too. One counter numbers the subjects, which keeps those of a
 * script apart.
 */
#include "EditScript.h"

#include "support/base/Testing.h"

namespace Brevant {
namespace {

QString SubjectOf(const QString& line)
{
    return line.section(u' ', 1);
}

// The added Z has the time read as UTC, so no clock change of the local zone shifts the sum:
// 2027-01-03T10:00:00 and 1800 seconds give 2027-01-03T10:30:00.
QString Later(const QString& start, int seconds)
{
    return QDateTime::fromString(start + u'Z', Qt::ISODate).addSecs(seconds).toString("yyyy-MM-ddTHH:mm:ss");
}

QString StartOf(const QString& line)
{
    return line.section(u' ', 0, 0);
}

} // namespace

EditScript::EditScript(const DriveProfile& profile, const DavServer& server, unsigned seed, QString name)
    : Month(QDate::currentDate().addMonths(1).toString("yyyy-MM-")),
      profile_(profile),
      server_(server),
      random_(seed),
      name_(std::move(name))
{
}

QString EditScript::RandomStart()
{
    // Every month has a day 28, and an event of an hour that starts at 18:00 still ends on the
    // same day.
    const int day = std::uniform_int_distribution(1, 28)(random_);
    const int hour = std::uniform_int_distribution(8, 18)(random_);
    return Month + QString::asprintf("%02dT%02d:00:00", day, hour);
}

// Needs at least one item in `local_`; with none the range would run from 0 to -1, which the
// distribution does not allow.
std::map<QString, QString>::iterator EditScript::Pick()
{
    return std::next(local_.begin(), std::uniform_int_distribution<long>(0, long(local_.size()) - 1)(random_));
}

void EditScript::EditBoth()
{
    EditProfile(4);
    AddOnServer();
}

QString EditScript::Add()
{
    const QString start = RandomStart();
    const QString subject = name_ + "Local " + QString::number(++counter_);
    const QString id = profile_.Drive({"add", subject, start, Later(start, 3600)});
    local_[id] = start + u' ' + subject;
    return id;
}

void EditScript::EditProfile(int edits)
{
    Add();
    if (edits > 1)
        EditOne("rename");
    if (edits > 2)
        EditOne("move");
    // Deletes only from five items on, so at least four remain for later edits to pick from.
    if (edits > 3 && local_.size() > 4)
        EditOne("delete");
}

QString EditScript::EditOne(const QString& kind, const QString& id)
{
    // A given id must be a key of `local_`, because the iterator is used without a check.
    const auto item = id.isEmpty() ? Pick() : local_.find(id);
    // Copied because a deletion erases the entry that `item` points to before the id is returned.
    const QString edited = item->first;
    if (kind == "rename") {
        const QString subject = name_ + "Renamed " + QString::number(++counter_);
        profile_.Drive({"rename", item->first, subject});
        item->second = StartOf(item->second) + u' ' + subject;
    } else if (kind == "move") {
        const QString start = RandomStart();
        profile_.Drive({"move", item->first, start});
        item->second = start + u' ' + SubjectOf(item->second);
    } else {
        profile_.Drive({"delete", item->first});
        local_.erase(item);
    }
    return edited;
}

void EditScript::AddOnServer()
{
    const QString uid = name_.trimmed().toLower() + "remote-" + QString::number(++counter_);
    const QString start = RandomStart();
    const QString subject = name_ + "Remote " + QString::number(counter_);
    // Gives the compact UTC form of iCalendar: 2027-01-03T10:00:00 becomes 20270103T100000Z.
    const auto utc = [](const QString& time) { return QString(time).remove(u'-').remove(u':') + u'Z'; };
    const QString end = Later(start, 1800);
    server_.Put(server_.CalendarPath() + uid + ".ics",
                EventResource(uid, "SUMMARY:" + subject + "\nDTSTART:" + utc(start) + "\nDTEND:" + utc(end)));
    remote_ += start + u' ' + subject;
}

void EditScript::AddSeriesOnServer()
{
    const QString uid = name_.trimmed().toLower() + "series-" + QString::number(++counter_);
    const QString start = Month + "03T10:00:00";
    const QString subject = name_ + "Series " + QString::number(counter_);
    const auto utc = [](const QString& time) { return QString(time).remove(u'-').remove(u':') + u'Z'; };
    server_.Put(server_.CalendarPath() + uid + ".ics",
                EventResource(uid, "SUMMARY:" + subject + "\nDTSTART:" + utc(start) +
                                       "\nDTEND:" + utc(Later(start, 1800)) + "\nRRULE:FREQ=DAILY;COUNT=3"));
    // One line for each occurrence, on the 3rd, 4th and 5th at 10:00; the number must match COUNT
    // in the rule above.
    for (int day = 0; day < 3; ++day)
        remote_ += Later(start, day * 86400) + u' ' + subject;
}

QString EditScript::IdOf(const QString& subject) const
{
    const auto item =
        std::ranges::find_if(local_, [&](const auto& entry) { return SubjectOf(entry.second).startsWith(subject); });
    return item == local_.end() ? QString() : item->first;
}

QStringList EditScript::Expected() const
{
    QStringList lines = remote_;
    for (const auto& [id, line] : local_)
        lines += line;
    lines.sort();
    return lines;
}

QStringList EditScript::ExpectedSubjects() const
{
    QStringList subjects;
    for (const QString& line : Expected())
        subjects += SubjectOf(line);
    // Expected sorts by start, so the subjects alone are out of order until they are sorted again.
    subjects.sort();
    return subjects;
}

void EditScript::Settle()
{
    remote_.clear();
    local_.clear();
    for (const DriveProfile::Item& item : profile_.Listed(Month))
        local_[item.Id] = item.Line;
}

} // namespace Brevant
