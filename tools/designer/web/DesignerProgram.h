#pragma once

#include "FormDesign.h"

class TDesignerForm;

// The one design of the program: the page's calls edit it and the form shows it.
FormDesign& TheDesign();
// The form that shows it, once the application has built it.
extern TDesignerForm* DesignerForm;
