#include "app/AppMain.h"

#include "app/Unit1.h"
#include "ui/Application.h"

int AppMain()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& E) {
        Application->ShowException(E);
    } catch (...) {
        // Nothing of a foreign object is shown: an empty Exception stands in for it.
        try {
            throw Exception();
        } catch (const Exception& E) {
            Application->ShowException(E);
        }
    }
    return 0;
}
