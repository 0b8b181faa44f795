/*
 * Turns a question to the user into a blocking call. `Ask` raises a question whose deleter answers
 * no, then waits on the shared `Answer`. Because the first answer stands, the no that follows when
 * the last holder lets go cannot undo an earlier `Allow`.
 */
#include "accounts/RedirectConsent.h"

#include "common/errors/Exception.h"

#include <condition_variable>
#include <optional>

namespace Brevant::RedirectConsent {
namespace {

/// Only the first one given counts.
class Answer
{
public:
    void Give(bool isAllowed)
    {
        const std::scoped_lock lock(mutex_);
        isAllowed_ = isAllowed_.value_or(isAllowed);
        given_.notify_all();
    }

    bool Await(const std::stop_token& cancel)
    {
        std::unique_lock lock(mutex_);
        given_.wait(lock, cancel, [this] { return isAllowed_.has_value(); });
        // The wait also ends on cancellation, when `isAllowed_` may still be empty, so this check
        // must precede the dereference.
        ThrowIfCancelled(cancel);
        return *isAllowed_;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any given_;
    std::optional<bool> isAllowed_;
};

} // namespace

Event<std::shared_ptr<const Question>>& Asked()
{
    static Event<std::shared_ptr<const Question>> asked;
    return asked;
}

bool Ask(const QString& host, const std::stop_token& cancel)
{
    // Shared, because a holder may keep the question after a cancelled `Ask` has left.
    const auto answer = std::make_shared<Answer>();
    const auto refuse = [answer](const Question* question) {
        delete question;
        answer->Give(false);
    };
    Asked().Raise({new Question{host, [answer] { answer->Give(true); }}, refuse});
    return answer->Await(cancel);
}

} // namespace Brevant::RedirectConsent
