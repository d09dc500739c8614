#include "app/Unit1.h"

TForm1* Form1 = nullptr;

namespace {
const PublishedField kForm1Fields[] = {
    PublishField<&TForm1::Memo1>("Memo1"),
    PublishField<&TForm1::Button1>("Button1"),
    PublishField<&TForm1::Edit1>("Edit1"),
};

const PublishedMethod kForm1Methods[] = {
    PublishMethod<&TForm1::FormCreate>("FormCreate"),
};
}

const TClassInfo TForm1::ClassInfoData = ClassInfoFor<TForm1>({.Fields = kForm1Fields, .Methods = kForm1Methods});

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

TForm1::TForm1(TComponent* Owner, int Dummy) : TForm(Owner, Dummy) {}

TForm1::~TForm1() = default;

void TForm1::FormCreate(TObject* /*Sender*/)
{
    Memo1->SetAnchors(TAnchors().Include(akLeft).Include(akTop).Include(akRight).Include(akBottom));
    Edit1->SetAnchors(TAnchors().Include(akTop).Include(akRight).Exclude(akBottom).Exclude(akLeft));
    Button1->SetAnchors(TAnchors().Include(akTop).Include(akRight).Exclude(akBottom).Exclude(akLeft));
}
