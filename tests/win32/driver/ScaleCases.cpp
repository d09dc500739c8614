/*
 * Checks the scale arithmetic against tables of worked values, then compares the look chosen for
 * each listed Windows version with the expected one. It needs no running program.
 */
#include "Cases.h"
#include "ExpectedLook.h"

#include "platform/win32/DpiScale.h"
#include "platform/win32/WindowsLook.h"

#include <string>

void CheckScaleArithmetic(Checks& checks, const DriverPaths& /*paths*/)
{
    struct PixelRow {
        double Logical;
        int Dpi;
        int Pixels;
    };
    // Fractions go up to the next pixel: 529 at 120 DPI is 529 * 1.25 = 661.25, expected as 662.
    const PixelRow pixelRows[] = {
        {529, 96, 529},  {312, 96, 312},  {529, 192, 1058}, {312, 192, 624}, {529, 120, 662},
        {312, 120, 390}, {529, 144, 794}, {312, 144, 468},  {8, 168, 14},    {-73, 96, -73},
        {440.5, 192, 881}, {0, 144, 0},
    };
    for (const PixelRow& row : pixelRows)
        checks.ExpectEqual(DpiScale::ToPixels(row.Logical, DpiScale::FromDpi(row.Dpi)), row.Pixels,
                           "pixels for " + std::to_string(row.Logical) + " at " + std::to_string(row.Dpi) + " DPI");

    struct LogicalRow {
        int Pixels;
        int Dpi;
        int Logical;
    };
    // The way back rounds to the nearest unit: 662 / 1.25 = 529.6 gives 530, while 794 / 1.5 =
    // 529.33 gives 529. A round trip can therefore be off by one, as 529 to 662 to 530 shows.
    const LogicalRow logicalRows[] = {{1058, 192, 529}, {662, 120, 530}, {661, 120, 529}, {794, 144, 529}};
    for (const LogicalRow& row : logicalRows)
        checks.ExpectEqual(DpiScale::ToLogical(row.Pixels, DpiScale::FromDpi(row.Dpi)), row.Logical,
                           "logical units for " + std::to_string(row.Pixels) + " pixels at " + std::to_string(row.Dpi));

    checks.Expect(DpiScale::FromDpi(0) == 1.0, "an unknown DPI counts as scale 1");
    checks.Expect(DpiScale::Same(2.0, 2.00005) && !DpiScale::Same(2.0, 2.0002), "equal scales within 0.0001");

    for (const ExpectedLook& row : ExpectedLooks()) {
        const WindowsLook& look = WindowsLook::ForVersion(row.Major, row.Minor);
        // RGB packs the three channels into one value, so a single comparison covers the whole
        // colour.
        checks.Expect(look.Name == row.Name &&
                          RGB(look.BackgroundRed, look.BackgroundGreen, look.BackgroundBlue) == row.Background,
                      "Windows " + std::to_string(row.Major) + "." + std::to_string(row.Minor) + " gets " +
                          std::string(row.Name) + " and its background");
    }
}
