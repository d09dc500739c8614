/*
 * Constructs the main form and sets the anchors of its controls.
 */
#include "app/Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

TForm1::TForm1(TComponent* Owner, int Dummy) : TForm(Owner, Dummy) {}

TForm1::~TForm1() = default;

void TForm1::FormCreate(TObject* /*Sender*/)
{
    Memo1->SetAnchors(TAnchors().Include(akLeft).Include(akTop).Include(akRight).Include(akBottom));
    // Without akLeft the edit keeps its distance to the right edge and moves with it.
    Edit1->SetAnchors(TAnchors().Include(akTop).Include(akRight).Exclude(akBottom).Exclude(akLeft));
    Button1->SetAnchors(TAnchors().Include(akTop).Include(akRight).Exclude(akBottom).Exclude(akLeft));
}
