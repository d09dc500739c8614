#pragma once

// Makes the library's controls known by class name, so that a stored description may name them
// without a published field of their class.
void RegisterStandardControls();
