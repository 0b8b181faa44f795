#pragma once

#include "ui/shell/launch/LaunchParameters.h"

#include <QCoroTask>

namespace Brevant {

class MainPage;
class TimeoutLogger;

/// Does what a start asks for beyond opening the window. An error is reported quietly.
QCoro::Task<> HandleActivation(LaunchParameters parameters, MainPage& page, TimeoutLogger& steps);

} // namespace Brevant
