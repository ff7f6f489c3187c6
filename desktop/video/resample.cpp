#include "desktop/video/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace desktop {

namespace {

constexpr std::size_t channels = sizeof(Pixel);

double catmullRom(double distance) {
  const double d = std::abs(distance);
  if (d < 1) return (1.5 * d - 2.5) * d * d + 1;
  return d < 2 ? ((-0.5 * d + 2.5) * d - 4) * d + 2 : 0;
}

/// How one new pixel is mixed from a run of old ones along a row or a column.
struct Recipe {
  int pixel = 0;
  int firstSource = 0;
  std::vector<float> weights;
};

/// The recipes of all the new pixels that the visible old ones, from begin to end, have a share in.
std::vector<Recipe> recipesFor(int from, int to, int begin, int end) {
  const double ratio = static_cast<double>(from) / to;
  const double spread = std::max(ratio, 1.0);
  std::vector<Recipe> recipes;
  for (int pixel = 0; pixel < to; ++pixel) {
    const double centre = (pixel + 0.5) * ratio - 0.5;
    const int first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)));
    const int last = std::min(from - 1, static_cast<int>(std::floor(centre + 2 * spread)));
    const auto weight = [&](int source) { return catmullRom((source - centre) / spread); };

    double total = 0;
    for (int source = first; source <= last; ++source) total += weight(source);
    Recipe recipe{.pixel = pixel, .firstSource = std::max(first, begin)};
    for (int source = recipe.firstSource; source <= std::min(last, end - 1); ++source) {
      recipe.weights.push_back(static_cast<float>(weight(source) / total));
    }
    if (!recipe.weights.empty()) recipes.push_back(std::move(recipe));
  }
  return recipes;
}

/// Mixes whole rows of a bitmap into one, channel by channel.
void mixRows(const Bitmap& source, const Recipe& recipe, std::vector<float>& mixed) {
  std::ranges::fill(mixed, 0.0F);
  int y = recipe.firstSource;
  for (const float weight : recipe.weights) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.at(source.box().x, y++));
    std::transform(
        mixed.begin(), mixed.end(), bytes, mixed.begin(),
        [weight](float sum, std::uint8_t byte) { return sum + weight * static_cast<float>(byte); });
  }
}

/// Mixes neighbours within a row, whose first pixel is at `left`, into the pixels of a new one.
void mixColumns(const std::vector<float>& row, int left, const std::vector<Recipe>& recipes,
                std::vector<float>& mixed) {
  auto out = mixed.begin();
  for (const Recipe& recipe : recipes) {
    const float* source = &row[static_cast<std::size_t>(recipe.firstSource - left) * channels];
    std::array<float, channels> sum{};
    for (const float weight : recipe.weights) {
      for (float& channel : sum) channel += weight * *source++;
    }
    out = std::ranges::copy(sum, out).out;
  }
}

/// The filter overshoots at hard edges; no colour may end up stronger than its pixel's alpha.
void store(const std::vector<float>& row, Pixel* pixels) {
  std::ranges::transform(row, reinterpret_cast<std::uint8_t*>(pixels), [](float value) {
    constexpr float half = 0.5F;
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value + half), 0, 255));
  });
  std::transform(pixels, pixels + row.size() / channels, pixels, [](Pixel pixel) {
    const Pixel alpha = alphaOf(pixel);
    const auto limited = [&](int shift) { return std::min(pixel >> shift & 0xFF, alpha) << shift; };
    return alpha << 24 | limited(16) | limited(8) | limited(0);
  });
}

}  // namespace

Bitmap resample(const Bitmap& visible, Size from, Size to) {
  const Box box = visible.box();
  const auto columns = recipesFor(from.width, to.width, box.x, box.right());
  const auto rows = recipesFor(from.height, to.height, box.y, box.bottom());
  if (columns.empty() || rows.empty()) return {};

  Bitmap result{Box::between(columns.front().pixel, rows.front().pixel, columns.back().pixel + 1,
                             rows.back().pixel + 1)};
  std::vector<float> oldWidth(static_cast<std::size_t>(box.width) * channels);
  std::vector<float> newWidth(columns.size() * channels);
  for (const Recipe& row : rows) {
    mixRows(visible, row, oldWidth);
    mixColumns(oldWidth, box.x, columns, newWidth);
    store(newWidth, result.at(result.box().x, row.pixel));
  }
  return result;
}

}  // namespace desktop
