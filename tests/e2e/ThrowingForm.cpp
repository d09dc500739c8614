#include "ThrowingForm.h"

#include "runtime/Exception.h"
#include "ui/Application.h"
#include "ui/FormConstruction.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// A named function, so that the test can find where the generic report says the object was raised.
[[gnu::noinline]] void ThrowForeignObject()
{
    throw std::runtime_error("not an Exception");
}

const PublishedMethod kThrowingFormMethods[] = {
    {"FormCreate",
     [](TObject& instance) -> TNotifyEvent {
         auto* form = &static_cast<TThrowingForm&>(instance);
         return [form](TObject* Sender) { form->FormCreate(Sender); };
     }},
};

} // namespace

const TClassInfo TThrowingForm::ClassInfoData = ClassInfoFor<TThrowingForm>({.Methods = kThrowingFormMethods});

TThrowingForm::TThrowingForm(TComponent* Owner) : TForm1(Owner) {}

void TThrowingForm::FormCreate(TObject* Sender)
{
    switch (Planted) {
    case Failure::InFormCreate:
        throw Exception("Form creation failed");
    case Failure::InClickHandler:
        TForm1::FormCreate(Sender);
        Button1->OnClick = [](TObject*) { throw Exception("Button handler failed"); };
        return;
    case Failure::ForeignObjectInClickHandler:
        TForm1::FormCreate(Sender);
        Button1->OnClick = [](TObject*) { ThrowForeignObject(); };
        return;
    case Failure::CppRuntimeThrowInClickHandler:
        TForm1::FormCreate(Sender);
        // Raised inside the shared C++ runtime, not in the program.
        Button1->OnClick = [](TObject*) { static_cast<void>(std::vector<int>().at(0)); };
        return;
    case Failure::InChangeHandlers:
        TForm1::FormCreate(Sender);
        Memo1->OnChange = [](TObject*) { throw Exception("Memo handler failed"); };
        Edit1->OnChange = [](TObject*) { throw Exception("Edit handler failed"); };
        // The program's own texts, set with the handlers bound: only the user's edits may run them.
        Memo1->SetText(StartMemoText);
        Edit1->SetText(StartEditText);
        return;
    case Failure::None:
        TForm1::FormCreate(Sender);
        // Taken first, so that the second form, created with the same handler, makes no third. The
        // main form owns it: the application already owns a component of its stored name.
        if (const std::string caption = std::exchange(SecondCaption, {}); !caption.empty()) {
            TThrowingForm* second = nullptr;
            ConstructForm<TThrowingForm>(this, second);
            second->SetCaption(caption);
            Button1->OnClick = [second](TObject*) { second->Show(); };
            second->Button1->OnClick = [second](TObject*) { second->Close(); };
            if (SecondFreed)
                second->OnClose = [this](TObject*, TCloseAction& Action) {
                    Action = caFree;
                    Button1->OnClick = nullptr;
                };
        }
        return;
    }
}
