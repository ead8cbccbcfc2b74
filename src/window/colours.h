#pragma once

#include <QColor>

// The program's colours, each named once.
namespace Colour {
inline constexpr QColor panel(255, 224, 192);
inline constexpr QColor openTile(255, 255, 0);
inline constexpr QColor selectedTile(255, 0, 0);
inline constexpr QColor blueTeam(0, 0, 255);
inline constexpr QColor whiteTeam(255, 255, 255);
inline constexpr QColor displayWhite = whiteTeam;
inline constexpr QColor ink(0, 0, 0);
} // namespace Colour
