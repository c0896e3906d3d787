// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which droplet a click at the view pixel (x, y) picks, slot 1 … DropletCount, or 0 for none.
// First every droplet whose disc holds the pixel is hit, drawn or not, and the highest slot wins;
// when none is, the nearest droplet whose edge lies within kClickReach pixels counts (a finger on a
// whiteboard or a hand on a moving droplet is rarely exact; of equally near ones, the highest slot).
inline constexpr long double kClickReach = 6; // view pixels
int DropletUnder(int x, int y);
int DropletNear(int x, int y);
