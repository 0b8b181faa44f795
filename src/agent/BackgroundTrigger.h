#pragma once

#include "agent/AgentDuty.h"

#include <QProcess>

namespace Brevant {

/// Runs `quillon-background` once in each period of the registered task, when there is internet. The time of the last
/// run outlives the agent, so a machine that is never on for a whole period still synchronises.
class BackgroundTrigger final : public AgentDuty
{
public:
    explicit BackgroundTrigger(QString program);
    ~BackgroundTrigger() override;

    QDateTime Serve(const QDateTime& now) override;

private:
    QString program_;
    QProcess run_;
};

} // namespace Brevant
