/*
 * Saves the pictures of one leg and later arranges them on numbered contact sheets. Add writes a
 * picture to disk and keeps only its name and aspect, and LayOut reads the files back, so they
 * must still be there when it runs. A leg without stops yields no sheet.
 */
#include "tour/sheets.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>

#include <cairo.h>

#include "engine/assets/bitmap.h"
#include "playtest/failure.h"

namespace mirt::tour {
namespace {

using playtest::Fail;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr int kColumns = 3;
constexpr int kStopsOnSheet = 12;
constexpr int kPictureWidth = 640;
constexpr int kGap = 6;
constexpr int kLabelHeight = 22;

// The origin is the top left corner of the label.
void DrawStop(cairo_t* context, const std::string& name, const std::string& file) {
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_set_font_size(context, kLabelHeight - kGap);
  cairo_move_to(context, 0, kLabelHeight - kGap);
  cairo_show_text(context, name.c_str());

  const Surface picture(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  // A picture 1280 wide is drawn at a scale of 0.5.
  const double scale = double{kPictureWidth} / cairo_image_surface_get_width(picture.get());
  // Moved before scaling, so that the label's height is measured in pixels of the sheet and not of
  // the picture.
  cairo_translate(context, 0, kLabelHeight);
  cairo_scale(context, scale, scale);
  cairo_set_source_surface(context, picture.get(), 0, 0);
  cairo_paint(context);
}

}  // namespace

Sheets::Sheets(std::string folder, std::string leg)
    : folder_(std::move(folder)), leg_(std::move(leg)) {
  std::error_code failsAtTheFirstPicture;
  // An error here is passed over, because Add then fails to write its picture and reports that.
  std::filesystem::create_directories(folder_ + "/stops", failsAtTheFirstPicture);
}

std::string Sheets::PathOf(std::string_view stop) const {
  return fmt::format("{}/stops/{}-{}.png", folder_, leg_, stop);
}

void Sheets::Add(std::string_view name, const Bitmap& picture) {
  if (!WritePng(PathOf(name), picture)) Fail("cannot write {}", PathOf(name));
  stops_.emplace_back(name);
  aspect_ = static_cast<double>(picture.width) / picture.height;
}

void Sheets::LayOut() const {
  const int cellWidth = kPictureWidth + kGap;
  // One height serves all cells, taken from the picture added last. At 1280 x 640 the aspect is 2,
  // which gives 320 + 22 + 6 = 348.
  const int cellHeight = static_cast<int>(kPictureWidth / aspect_) + kLabelHeight + kGap;
  std::span left(stops_);
  for (int number = 1; !left.empty(); ++number) {
    const int count = std::min(static_cast<int>(left.size()), kStopsOnSheet);
    // Rounded up: 7 stops need (7 + 2) / 3 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * cellWidth + kGap,
                                                   rows * cellHeight),
                        cairo_surface_destroy);
    for (int i = 0; i < count; ++i) {
      // A new context for each stop, since DrawStop leaves its shift and scale behind.
      const Context context(cairo_create(sheet.get()), cairo_destroy);
      // Stop 7 goes to row 2, column 1, which starts at x = 6 + 646 = 652.
      const auto [row, column] = std::div(i, kColumns);
      cairo_translate(context.get(), kGap + column * cellWidth, row * cellHeight);
      DrawStop(context.get(), left[i], PathOf(left[i]));
    }
    const std::string path = fmt::format("{}/{}-{}.png", folder_, leg_, number);
    if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
      Fail("cannot write {}", path);
    // With 14 stops the first sheet takes 12 and the second the other 2.
    left = left.subspan(count);
  }
}

}  // namespace mirt::tour
