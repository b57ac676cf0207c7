/*
 * Draws pictures with cairo and writes them as PNG or JPEG. Shape methods only extend cairo's
 * current path and return the canvas for chaining; fill, stroke and inked then paint that path and
 * clear it. The at and faded methods wrap a callback in a changed coordinate system or a group.
 * Errors stay in the cairo context until save looks at them.
 */
#include "content/Canvas.h"

#include <SDL_image.h>
#include <fontconfig/fontconfig.h>

#include "content/Content.h"
#include "content/Output.h"

namespace sample {

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {
    cairo_set_line_cap(pen(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen(), CAIRO_LINE_JOIN_ROUND);
}

Canvas& Canvas::line(const std::vector<Vec>& points) {
    // Drops the current point, so the first line_to acts as a move and no line joins this shape to
    // the one before.
    cairo_new_sub_path(pen());
    for (const Vec point : points) cairo_line_to(pen(), point.x, point.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Vec>& points) {
    line(points);
    cairo_close_path(pen());
    return *this;
}

Canvas& Canvas::arc(Vec center, double radius, double from, double to) {
    cairo_new_sub_path(pen());
    cairo_arc(pen(), center.x, center.y, radius, from, to);
    return *this;
}

Canvas& Canvas::ellipse(Vec center, Vec radii) {
    // A zero radius would give a matrix that cannot be inverted and leave the context in error.
    // The path outlives the scaling, so a later stroke has even width all round.
    if (radii.x > 0 && radii.y > 0) at(center, radii, [&] { arc({}, 1, 0, kTurn); });
    return *this;
}

Canvas& Canvas::box(Vec center, Vec size, double cornerRadius) {
    cairo_new_sub_path(pen());
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double from = quarter * kPi / 2;
        // The sign of the diagonal picks the corner: quarter 0 looks along (1, 1), so a 40 by 20
        // box with radius 4 has its arc centred at (16, 6). cairo joins the arcs with straight
        // sides.
        const Vec corner = center + glm::sign(polar(from + kPi / 4, 1)) * (size / 2.0 - cornerRadius);
        cairo_arc(pen(), corner.x, corner.y, cornerRadius, from, from + kPi / 2);
    }
    cairo_close_path(pen());
    return *this;
}

Canvas& Canvas::star(Vec center, int points, double outerRadius, double innerRadius) {
    std::vector<Vec> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts at the top, as y points down, and alternates outer and inner corners; five points
        // give ten corners 36 degrees apart.
        corners.push_back(center + polar(i * kPi / points - kPi / 2, i % 2 ? innerRadius : outerRadius));
    }
    return polygon(corners);
}

Canvas& Canvas::text(Vec center, const std::string& text, double size) {
    cairo_select_font_face(pen(), "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen(), size);
    cairo_text_extents_t ink;
    cairo_text_extents(pen(), text.c_str(), &ink);
    // Centres the visible ink, not the advance width: with centre 100, bearing 2 and width 20 the
    // pen starts at 88, and the ink spans 90 to 110.
    cairo_move_to(pen(), center.x - ink.x_bearing - ink.width / 2, center.y - ink.y_bearing - ink.height / 2);
    cairo_text_path(pen(), text.c_str());
    return *this;
}

void Canvas::fill(Color color) {
    cairo_set_source_rgba(pen(), color.r, color.g, color.b, color.a);
    cairo_fill(pen());
}

void Canvas::stroke(Color color, double width) {
    cairo_set_source_rgba(pen(), color.r, color.g, color.b, color.a);
    cairo_set_line_width(pen(), width);
    cairo_stroke(pen());
}

void Canvas::inked(Color color, double outline) {
    cairo_set_source_rgba(pen(), kInk.r, kInk.g, kInk.b, color.a);
    // Half of the line falls inside the shape, where the fill covers it, so the width is doubled
    // to show the full outline.
    cairo_set_line_width(pen(), 2 * outline);
    cairo_stroke_preserve(pen());
    fill(color);
}

void Canvas::glow(Vec center, Vec radii, Color color) {
    const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> spot(
        cairo_pattern_create_radial(0, 0, 0.35, 0, 0, 1), cairo_pattern_destroy);
    cairo_pattern_add_color_stop_rgba(spot.get(), 0, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(spot.get(), 1, color.r, color.g, color.b, 0);
    at(center, radii, [&] {
        arc({}, 1, 0, kTurn);
        // cairo fixes a pattern to the axes in force when it is set, so this has to happen inside
        // the scaled block for the unit circle to stretch to the radii.
        cairo_set_source(pen(), spot.get());
        cairo_fill(pen());
    });
}

void Canvas::paste(const Canvas& picture) {
    cairo_set_source_surface(pen(), picture.surface_.get(), 0, 0);
    cairo_paint(pen());
}

void Canvas::at(Vec origin, Vec scale, const std::function<void()>& draw) {
    at(origin, {scale.x, 0}, {0, scale.y}, draw);
}

void Canvas::at(Vec origin, Vec xAxis, Vec yAxis, const std::function<void()>& draw) {
    // The fields run column by column: where (1, 0) goes, where (0, 1) goes, then the shift.
    // Restoring brings back axes, colour and line width, but keeps the path that draw has built.
    const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    cairo_save(pen());
    cairo_transform(pen(), &matrix);
    draw();
    cairo_restore(pen());
}

void Canvas::faded(double opacity, const std::function<void()>& draw) {
    if (opacity >= 1) return draw();
    // Without the group, overlapping shapes would show through one another at partial opacity.
    cairo_push_group(pen());
    draw();
    cairo_pop_group_to_source(pen());
    cairo_paint_with_alpha(pen(), opacity);
}

bool Canvas::isOpaqueAt(Vec point) const {
    // The point is in surface pixels, whatever axes are in force, and fractions are cut off: (3.9,
    // 2) reads pixel (3, 2).
    const glm::ivec2 pixel(point);
    const int width = cairo_image_surface_get_width(surface_.get());
    const int height = cairo_image_surface_get_height(surface_.get());
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= width || pixel.y >= height) return false;
    cairo_surface_flush(surface_.get());
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    // ARGB32 rows have no padding, so the width serves as stride; alpha is the top byte.
    return pixels[pixel.y * width + pixel.x] >> 24 == 0xff;
}

void Canvas::save(const std::filesystem::path& path) const {
    constexpr int kJpegQuality = 92;

    makeFolderOf(path);
    cairo_surface_t* surface = surface_.get();
    cairo_surface_flush(surface);
    if (cairo_status(pen()) != CAIRO_STATUS_SUCCESS) fail(path);
    if (path.extension() == ".png") {
        if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) fail(path);
        return;
    }
    // The view borrows cairo's pixels without copying them. Its format ignores alpha, so what was
    // left transparent comes out black in a JPEG.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> view(
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface),
                                           cairo_image_surface_get_width(surface),
                                           cairo_image_surface_get_height(surface), 32,
                                           cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    if (!view || IMG_SaveJPG(view.get(), path.c_str(), kJpegQuality) != 0) fail(path);
}

void writePicture(const std::filesystem::path& path, Vec size, const std::function<void(Canvas&)>& draw) {
    Canvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    canvas.at(size / 2.0, {1, 1}, [&] { draw(canvas); });
    canvas.save(path);
}

// Call it only once every Canvas is gone, since cairo must have no live objects when its static
// data is reset.
void releaseFonts() {
    cairo_debug_reset_static_data();  // First, because cairo's fonts hold on to fontconfig's caches.
    FcFini();
}

}  // namespace sample
