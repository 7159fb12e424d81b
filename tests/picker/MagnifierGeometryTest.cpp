// Where the magnifier copies from and where its cross-hair goes, for each zoom level and at the
// edges of the screen (a 1024 x 768 primary display and the 235 x 107 picture).
#include "picker/Magnifier.h"
#include <gtest/gtest.h>
#include <ostream>

namespace picker_test {
namespace {

struct GeometryCase {
  const char* Name;
  platform::Point Pointer;
  int Level;
  int Dx, Dy;
  platform::Rect Source;
  platform::Point Centre;
};

// Names the case in test output (instead of its bytes).
void PrintTo(const GeometryCase& c, std::ostream* os) {
  *os << c.Name;
}

class MagnifierGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(MagnifierGeometryTest, SourceAndCrossHair) {
  const auto& c = GetParam();
  const picker::ZoomGeometry g = picker::ComputeZoomGeometry(c.Pointer, c.Level, 235, 107, 1024, 768);
  EXPECT_EQ(g.Dx, c.Dx);
  EXPECT_EQ(g.Dy, c.Dy);
  EXPECT_EQ(g.Source, c.Source);
  EXPECT_EQ(g.Source.Width(), 2 * c.Dx); // moved, never shrunk
  EXPECT_EQ(g.Source.Height(), 2 * c.Dy);
  EXPECT_EQ(g.Centre.X, c.Centre.X);
  EXPECT_EQ(g.Centre.Y, c.Centre.Y);
  // Arms of W div 4 = 58 and H div 4 = 26 pixels, whatever the level.
  EXPECT_EQ(g.HorzFrom.X, c.Centre.X - 58);
  EXPECT_EQ(g.HorzTo.X, c.Centre.X + 58);
  EXPECT_EQ(g.HorzFrom.Y, c.Centre.Y);
  EXPECT_EQ(g.HorzTo.Y, c.Centre.Y);
  EXPECT_EQ(g.VertFrom.Y, c.Centre.Y - 26);
  EXPECT_EQ(g.VertTo.Y, c.Centre.Y + 26);
  EXPECT_EQ(g.VertFrom.X, c.Centre.X);
  EXPECT_EQ(g.VertTo.X, c.Centre.X);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MagnifierGeometryTest,
    ::testing::Values(
        GeometryCase{"Level1", {500, 400}, 1, 59, 27, {441, 373, 559, 427}, {118, 54}},
        GeometryCase{"Level2", {500, 400}, 2, 29, 13, {471, 387, 529, 413}, {116, 52}},
        GeometryCase{"Level3", {500, 400}, 3, 20, 9, {480, 391, 520, 409}, {120, 54}},
        GeometryCase{"Level4", {500, 400}, 4, 15, 7, {485, 393, 515, 407}, {120, 56}},
        GeometryCase{"TopLeft", {0, 0}, 1, 59, 27, {0, 0, 118, 54}, {0, 0}},
        GeometryCase{"TopLeftLevel4", {0, 0}, 4, 15, 7, {0, 0, 30, 14}, {0, 0}},
        GeometryCase{"BottomRight", {1023, 767}, 1, 59, 27, {906, 714, 1024, 768}, {234, 106}},
        GeometryCase{"TopRight", {1023, 0}, 1, 59, 27, {906, 0, 1024, 54}, {234, 0}},
        GeometryCase{"BottomLeft", {0, 767}, 1, 59, 27, {0, 714, 118, 768}, {0, 106}},
        GeometryCase{"NearTheLeftEdge", {30, 400}, 1, 59, 27, {0, 373, 118, 427}, {60, 54}},
        GeometryCase{"AtTheRightEdgeExactly", {965, 400}, 1, 59, 27, {906, 373, 1024, 427}, {118, 54}},
        // A display beyond the primary one: moved back inside, the centre falls outside the picture.
        GeometryCase{"BeyondRightAndBelow", {1500, 900}, 1, 59, 27, {906, 714, 1024, 768}, {1188, 372}},
        GeometryCase{"LeftOfAndAbove", {-100, -50}, 1, 59, 27, {0, 0, 118, 54}, {-200, -100}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MagnifierGeometry, HalfSizesRoundHalvesToEven) {
  // 10 / 4 = 2.5 and 14 / 4 = 3.5: to the even neighbours 2 and 4.
  const picker::ZoomGeometry g = picker::ComputeZoomGeometry({100, 100}, 1, 10, 14, 1024, 768);
  EXPECT_EQ(g.Dx, 2);
  EXPECT_EQ(g.Dy, 4);
}

} // namespace
} // namespace picker_test
