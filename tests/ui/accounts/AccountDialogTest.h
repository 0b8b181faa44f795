#pragma once

#include "control/BrevantApplication.h"
#include "support/application/ApplicationTest.h"

#include <algorithm>

namespace Brevant {

/// The application, used as someone who adds an account would.
class AccountDialogTest : public ApplicationTest
{
protected:
    AccountDialogs& Dialogs() { return Page().GetDestinations().Accounts(); }
    static Model& GetModel() { return BrevantApplication::Instance().GetModel(); }

    /// Starts without an account, so that the chooser is offered, and chooses a kind.
    void Choose(const QString& kind)
    {
        Launch();
        window.Click(kind);
    }

    /// Steps 3 and 4, changing nothing.
    void FinishSetUp()
    {
        window.Click("btnFinish");
        ASSERT_TRUE(window.Shows("Account added"));
        window.Click("Close");
        ASSERT_TRUE(WaitUntil([&] { return !Dialogs().IsAnyAccountDialogOpen(); }));
    }

    QString TextOf(const QString& name) { return window.Item(name).property("text").toString(); }

    testing::AssertionResult ShowsPart(const QString& part)
    {
        const auto holdsPart = [&](const QString& text) { return text.contains(part); };
        if (WaitUntil([&] { return std::ranges::any_of(window.Texts(), holdsPart); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "Showing: " << window.Texts().join(" | ").toStdString();
    }
};

} // namespace Brevant
