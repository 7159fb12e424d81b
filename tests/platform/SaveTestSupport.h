#pragma once
// What the tests of a failing or cut-short save of the favourites' pair share: the pair's old and
// new bytes, and what the folder holds.
#include "MiscTestSupport.h"
#include "tests/platform/probe/SaveProbe.h"

#include <ostream>
#include <string>
#include <vector>

namespace savetest {

using NameList = std::vector<std::string>;

inline const std::string OldFav = "f1\r\n", OldFavCol = "255\r\n";
inline const std::string Missing = "<missing>"; // what ReadRaw gives for no file
constexpr const char* Record = "record";

struct Pair {
  std::string Fav, FavCol;
  bool operator==(const Pair&) const = default;
};

inline void PrintTo(const Pair& p, std::ostream* os) {
  *os << "fav [" << p.Fav << "], favcol [" << p.FavCol << "]";
}

inline const Pair Old{OldFav, OldFavCol}, New{save_probe::NewFav, save_probe::NewFavCol};
inline const Pair Mismatched{save_probe::NewFav, OldFavCol};

// The old pair, "fav" only where it existed.
inline void WriteOldPair(const misctest::TempFolder& dir, bool favExisted) {
  if (favExisted) misctest::WriteRaw(dir / "fav", OldFav);
  misctest::WriteRaw(dir / "favcol", OldFavCol);
}

inline Pair ReadPair(const misctest::TempFolder& dir) {
  return {misctest::ReadRaw(dir / "fav"), misctest::ReadRaw(dir / "favcol")};
}

// What the folder holds once the pair is settled: the pair alone.
inline NameList PairNames(const Pair& pair) {
  return pair.Fav == Missing ? NameList{"favcol"} : NameList{"fav", "favcol"};
}

} // namespace savetest
