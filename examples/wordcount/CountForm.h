#pragma once

#include <ui/Button.h>
#include <ui/Edit.h>
#include <ui/Form.h>
#include <ui/Memo.h>

#include <stop_token>
#include <thread>

// The one form: a note on what the program does, a box that shows how far the count has got and
// the Start button. A worker thread counts; the form only shows what the worker hands over.
class TCountForm : public TForm {
    DECLARE_CLASS_INFO(TCountForm, TForm)

    // Published: the description's components and the handlers its events name.
    TMemo* NoteMemo = nullptr;
    TEdit* ProgressEdit = nullptr;
    TButton* StartButton = nullptr;

    void FormCreate(TObject* Sender);
    void StartButtonClick(TObject* Sender);

    explicit TCountForm(TComponent* Owner);
    ~TCountForm() override;

private:
    // The worker thread's work: counts the text in chunks and hands each step to the form.
    void CountWords(std::stop_token stop, int megabytes);

    std::jthread FWorker;
};

extern TCountForm* CountForm;

// How many megabytes of text a count makes and counts; main sets it from the command line.
extern int TextMegabytes;
