/*
 * Lets `unique_ptr` own Cairo contexts and surfaces, with one deleter whose overloads pick the
 * matching destroy call.
 */
#pragma once

#include <memory>

#include <cairo.h>

namespace mirt::bake {

struct CairoRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

using CairoContext = std::unique_ptr<cairo_t, CairoRelease>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoRelease>;

}  // namespace mirt::bake
