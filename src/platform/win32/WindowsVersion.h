#pragma once

// A Windows version number, major and minor.
struct WindowsVersion {
    unsigned Major = 6;
    unsigned Minor = 0;
};

// The version as the kernel reports it, ignoring what the manifest's supported-systems list makes
// the ordinary version functions answer.
WindowsVersion TrueWindowsVersion() noexcept;
