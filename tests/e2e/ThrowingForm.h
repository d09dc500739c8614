#pragma once

#include "app/Unit1.h"

#include <string>

// The main form with a failure planted for the end-to-end tests of the error reports, or with none
// and a second form of its kind that the main form's button shows and the second form's own button
// closes (hides, or frees).
class TThrowingForm : public TForm1 {
    DECLARE_CLASS_INFO(TThrowingForm, TForm1)

    enum class Failure {
        InFormCreate,
        InClickHandler,
        ForeignObjectInClickHandler,
        CppRuntimeThrowInClickHandler,
        InChangeHandlers,
        None
    };

    explicit TThrowingForm(TComponent* Owner);

    // Published handler of OnCreate in place of TForm1's.
    void FormCreate(TObject* Sender);

    static inline Failure Planted = Failure::InFormCreate;
    // With InChangeHandlers: the texts the form gives its memo and edit after binding the handlers.
    static inline std::string StartMemoText;
    static inline std::string StartEditText;
    // With None: the caption of the second form, created with the main form, and whether closing
    // it frees it (the main form's button then shows it once) instead of hiding it.
    static inline std::string SecondCaption;
    static inline bool SecondFreed = false;
};
