/*
 * Runs the program with TForm1 as main form, kept in Form1.
 */
#include "app/AppMain.h"

#include "app/Unit1.h"

int AppMain()
{
    return RunMainForm<TForm1>(Form1);
}
