#pragma once

#include "pictures/pictures.h"

#include <array>

namespace tq {

// Every picture of the program: its loader's name, its file and its loader, in the
// order of the loaders.
struct PictureEntry {
    const char* name;
    const char* fileName;
    const QImage& (*loader)();
};
const std::array<PictureEntry, PictureCount>& pictureTable();

} // namespace tq
