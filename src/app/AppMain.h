#pragma once

#include "runtime/Exception.h"
#include "ui/Application.h"

// The program's main function: builds the main form, runs the loop, reports what escapes. Returns 0.
int AppMain();

// AppMain's body for a main form class kept in variable; AppMain runs it with TForm1 and Form1.
template <class MainFormClass, class Variable>
int RunMainForm(Variable*& variable)
{
    try {
        Application->Initialize();
        Application->CreateForm<MainFormClass>(variable);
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
