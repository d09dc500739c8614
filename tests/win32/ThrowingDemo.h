#pragma once

// What the throwing build tells the driver: its form window carries, as this window property, the
// address of the function that throws the foreign object.
constexpr const wchar_t* kThrowForeignProperty = L"ThrowForeignAt";
// How far into that function the throw lies at most, in bytes.
constexpr unsigned kThrowForeignReach = 64;

// The throwing form's layout, in pixels at 96 DPI: the client size it is built at, and where its
// anchors put its three buttons in a client area of W x H. "Throw" keeps to the top-left corner,
// "Throw foreign" stretches with the width, "End" keeps to the bottom-right corner.
namespace ThrowingLayout {

struct Bounds {
    int Left;
    int Top;
    int Width;
    int Height;
};

struct Buttons {
    Bounds Throw;
    Bounds Foreign;
    Bounds End;
};

constexpr int kClientWidth = 300;
constexpr int kClientHeight = 200;

constexpr Buttons At(int W, int H) noexcept
{
    return {{10, 10, 120, 22}, {10, 40, W - 180, 22}, {W - 290, H - 130, 120, 22}};
}

}
