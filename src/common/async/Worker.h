#pragma once

#include "common/async/Event.h"
#include "common/errors/Exception.h"

#include <QObject>
#include <QPointer>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace Brevant {

/// Starts work on a pool thread. It must catch its own errors.
void PostToWorker(std::function<void()> work);
/// Queues a call on the GUI thread, from any thread.
void PostToGui(std::function<void()> call);
/// Blocks until no work is left, or the time is up (false). For the end of the process, and of a test.
bool WaitForWorkers(int timeoutMs = -1);

/// The awaitable result of `OnWorker`.
template <class T>
class [[nodiscard]] WorkerResult
{
public:
    WorkerResult(const QObject* owner, std::function<T()> work) : state_(std::make_shared<State>())
    {
        state_->Owner = owner;
        state_->HasOwner = owner != nullptr;
        PostToWorker([state = state_, work = std::move(work)]() mutable {
            state->Run(work);
            PostToGui([state = std::move(state)] { state->Finish(); });
        });
    }

    bool await_ready() const { return state_->Finished; }
    void await_suspend(std::coroutine_handle<> waiter) { state_->Waiter = waiter; }
    T await_resume()
    {
        if (state_->HasOwner && !state_->Owner)
            throw OperationCanceledException();
        if (state_->Error)
            std::rethrow_exception(state_->Error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*state_->Value);
    }

private:
    struct State
    {
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
        std::exception_ptr Error;
        // The rest belongs to the GUI thread.
        QPointer<const QObject> Owner;
        bool HasOwner = false;
        bool Finished = false;
        std::coroutine_handle<> Waiter;

        void Run(const std::function<T()>& work)
        {
            try {
                if constexpr (std::is_void_v<T>)
                    work();
                else
                    Value.emplace(work());
            } catch (...) {
                Error = std::current_exception();
            }
        }

        void Finish()
        {
            Finished = true;
            if (Waiter)
                Waiter.resume();
        }
    };

    std::shared_ptr<State> state_;
};

/// Starts blocking work on a pool thread; awaiting gives its result, or its error, back on the GUI thread.
///
///     auto search = OnWorker(this, [&data, text] { return data.Search(text); });
///     const auto hits = co_await search;
///
/// Name the result first, as here: GCC 12 destroys a lambda written inside a `co_await` expression twice.
/// The work must not touch `owner`, which may be destroyed meanwhile; the `co_await` then throws
/// `OperationCanceledException`, so the code after it never sees a dead `this`. `owner` may be null.
template <class Work>
WorkerResult<std::invoke_result_t<Work>> OnWorker(const QObject* owner, Work work)
{
    return {owner, std::move(work)};
}

/// Subscribes a handler that runs on the GUI thread, with copies of the arguments, for as long as `receiver` lives.
template <class... Args, class Handler>
EventSubscription SubscribeOnGui(Event<Args...>& event, QObject* receiver, Handler handler)
{
    return event.Subscribe([alive = QPointer(receiver), handler](const Args&... args) {
        PostToGui([=] {
            if (alive)
                handler(args...);
        });
    });
}

} // namespace Brevant
