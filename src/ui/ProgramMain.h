#pragma once

#include "runtime/Exception.h"
#include "ui/Application.h"
#include "ui/platform/Platform.h"

// The program around appMain: creates Application on the platform, calls appMain, then destroys
// what Application owns (the exit step), frees Application and returns appMain's result.
int RunProgram(Platform& platform, int (*appMain)());

// Inside a catch block for an object that is not an Exception: shows an Exception in its place,
// with a standard exception's what() text as its message, else with an empty one.
void ShowForeignException();

// The usual appMain: builds the main form of class MainFormClass into variable, runs the loop and
// reports what escapes. Returns 0.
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
        ShowForeignException();
    }
    return 0;
}
