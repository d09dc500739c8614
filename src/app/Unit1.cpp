#include "app/Unit1.h"

TForm1* Form1 = nullptr;

namespace {
template <auto Field>
void AssignField(TObject& instance, TComponent* value)
{
    using FieldPointer = std::remove_reference_t<decltype(static_cast<TForm1&>(instance).*Field)>;
    static_cast<TForm1&>(instance).*Field = static_cast<FieldPointer>(value);
}

const PublishedField kForm1Fields[] = {
    {"Memo1", &TMemo::ClassInfoData, AssignField<&TForm1::Memo1>},
    {"Button1", &TButton::ClassInfoData, AssignField<&TForm1::Button1>},
    {"Edit1", &TEdit::ClassInfoData, AssignField<&TForm1::Edit1>},
};

const PublishedMethod kForm1Methods[] = {
    {"FormCreate",
     [](TObject& instance) -> TNotifyEvent {
         auto* form = &static_cast<TForm1&>(instance);
         return [form](TObject* Sender) { form->FormCreate(Sender); };
     }},
};
}

const TClassInfo TForm1::ClassInfoData{.Name = "TForm1",
                                       .Parent = &TForm::ClassInfoData,
                                       .Fields = kForm1Fields,
                                       .Methods = kForm1Methods};

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

TForm1::TForm1(TComponent* Owner, int Dummy) : TForm(Owner, Dummy) {}

TForm1::~TForm1() = default;

void TForm1::FormCreate(TObject* /*Sender*/)
{
    Memo1->SetAnchors(TAnchors().Include(akLeft).Include(akTop).Include(akRight).Include(akBottom));
    Edit1->SetAnchors(TAnchors().Include(akTop).Include(akRight).Exclude(akBottom).Exclude(akLeft));
    Button1->SetAnchors(TAnchors().Include(akTop).Include(akRight).Exclude(akBottom).Exclude(akLeft));
}
