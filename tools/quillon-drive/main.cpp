#include "Commands.h"
#include "control/BrevantApplication.h"

#include <QCoreApplication>
#include <iostream>

/// Drives the real model from a shell, for tests, benchmarks and demonstrations. Without arguments it says how.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    int exitCode = 0;
    try {
        Brevant::Drive::Run(QCoreApplication::arguments().mid(1));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        exitCode = 1;
    }
    Brevant::BrevantApplication::Shutdown();
    return exitCode;
}
