/*
 * Declares a form with one button and two event handlers.
 */
#pragma once

#include <ui/Button.h>
#include <ui/Form.h>

class TFirstForm : public TForm {
    DECLARE_CLASS_INFO(TFirstForm, TForm)

    TButton* OkButton = nullptr;

    void FormCreate(TObject* Sender);
    void OkButtonClick(TObject* Sender);
};
