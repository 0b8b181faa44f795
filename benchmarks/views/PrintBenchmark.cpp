#include "common/time/Clock.h"
#include "control/BrevantApplication.h"
#include "ui/printing/documents/PrintDocument.h"

#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>

namespace Brevant {
namespace {

/// From the query to the finished PDF file.
void PrintYearOfMonths(benchmark::State& state)
{
    const QTemporaryDir folder;
    const DateTime start = Clock::Today();
    for (auto _ : state) {
        const auto document = PrintDocumentBase::Create(BrevantApplication::Instance().GetModel(),
                                                        ApplicationViewType::Month, start, start.AddMonths(11));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(folder.filePath("year.pdf"));
        printer.setPageOrientation(document->DefaultPrintOrientation());
        if (!document->Print(printer))
            state.SkipWithError("Printing failed");
    }
}

BENCHMARK(PrintYearOfMonths)->Iterations(3)->UseRealTime();

} // namespace
} // namespace Brevant
