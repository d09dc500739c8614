#pragma once

// What the throwing build tells the driver: its form window carries, as this window property, the
// address of the function that throws the foreign object.
constexpr const wchar_t* kThrowForeignProperty = L"ThrowForeignAt";
// How far into that function the throw lies at most, in bytes.
constexpr unsigned kThrowForeignReach = 64;
