#pragma once

#include "engine/assets/bitmap.h"

namespace mirt {

// None for anything but a sound JPEG of at most `maxSide` each way, so the bytes may be anyone's.
std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int maxSide = Bitmap::kMaxSide);

}  // namespace mirt
