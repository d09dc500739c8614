/*
 * Rejects sizes out of range before allocating the pixels, which start fully transparent.
 */
#include "RgbaImage.h"

#include <stdexcept>

RgbaImage::RgbaImage(int size) : size_(size)
{
    if (size < 1 || size > 256)
        throw std::invalid_argument("icon sizes run from 1 to 256 pixels");
    pixels_.resize(static_cast<std::size_t>(size * size));
}
