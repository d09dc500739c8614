#include "CountForm.h"

#include "WordCount.h"

#include <ui/Application.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

TCountForm* CountForm = nullptr;
int TextMegabytes = 512;

namespace {
// The worker makes and counts the text in pieces of this size, so its memory stays small whatever
// the text's size, and it reports after each.
constexpr std::uint64_t kChunkBytes = 8 << 20;
}

// Closing the window and destroying the form (the program's end does it without a close) stop
// the count and wait for it: the worker's calls that have not run yet never run on this form, and
// the worker learns it from QueueOnGuiThread's false.
TCountForm::TCountForm(TComponent* Owner) : TForm(Owner)
{
    OnClose = [this](TObject* /*Sender*/, TCloseAction& /*Action*/) { Application->WaitForThread(FWorker); };
}

TCountForm::~TCountForm()
{
    Application->WaitForThread(FWorker);
}

void TCountForm::FormCreate(TObject* /*Sender*/)
{
    ProgressEdit->SetText("Press Start to count the words of " + Grouped(TextMegabytes) + " MB of text");
}

void TCountForm::StartButtonClick(TObject* /*Sender*/)
{
    // A count under way stops first; then a new one starts from the beginning.
    Application->WaitForThread(FWorker);
    FWorker = std::jthread([this](std::stop_token stop) { CountWords(stop, TextMegabytes); });
}

void TCountForm::CountWords(std::stop_token stop, int megabytes)
{
    // Runs on the worker: it touches the form only through calls it hands to the GUI thread.
    try {
        const std::uint64_t size = std::uint64_t(megabytes) << 20;
        const std::uint64_t chunks = (size + kChunkBytes - 1) / kChunkBytes;
        WordCounter counter;
        for (std::uint64_t chunk = 0; chunk < chunks; ++chunk) {
            if (stop.stop_requested())
                return;
            const std::uint64_t begin = chunk * kChunkBytes;
            counter.Add(GeneratedText(begin, std::min(kChunkBytes, size - begin)));
            const std::string progress = "Counted " + Grouped(counter.Words()) + " words in " + Grouped(chunk + 1) +
                                         " of " + Grouped(chunks) + " chunks";
            if (!Application->QueueOnGuiThread([this, progress] { ProgressEdit->SetText(progress); }))
                return; // the form is closing: nothing will be shown any more
        }
        const std::string result = "Done: " + Grouped(counter.Words()) + " words in " + Grouped(megabytes) + " MB";
        Application->QueueOnGuiThread([this, result] { ProgressEdit->SetText(result); });
    } catch (...) {
        // An error of the worker (out of memory, say) is reported on the GUI thread like a handler's.
        Application->QueueOnGuiThread([error = std::current_exception()] { std::rethrow_exception(error); });
    }
}
