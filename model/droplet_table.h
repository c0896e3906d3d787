// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

// One oil droplet between the plates. Lengths in metres from the lens centre (x to the right,
// y upward), velocities in m/s, accelerations in m/s^2, charge in coulombs, radius in metres.
// Col/Row are view pixels (0.2 µm each, lens centre at 220,220, row downward).
struct TDroplet {
    long double X = 0;  // changes only under Brownian motion
    long double Y = 0;
    long double VX = 0; // the motion is vertical only: VX and AX stay 0
    long double VY = 0;
    long double AX = 0;
    long double AY = 0;
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    std::int32_t PrevCol = 0; // column where it was last drawn: equal to Col unless Brownian motion moved it
    std::int32_t PrevRow = 0; // row before the latest step
    // The size of the charge, signed by the force: positive is lifted while the upper plate is
    // positive, so physically a surplus of electrons (the log states q with that physical sign).
    // Sprayed positive in that polarity and negative in the reversed one; the ionising source
    // moves it by one in either direction.
    double Charge = 0;
    double Radius = 0;
};

constexpr int kDropletSlots = 100;

// A spray adds kDropletsPerSpray droplets, and only while the lens holds no more than
// kMostDroplets - kDropletsPerSpray, so that it never holds more than kMostDroplets.
inline constexpr int kDropletsPerSpray = 5;
inline constexpr int kMostDroplets = 25;
inline bool MaySpray(int dropletCount)
{
    return dropletCount <= kMostDroplets - kDropletsPerSpray;
}

// The droplets in slots 1 .. DropletCount, oldest first, without gaps. Slots are numbered from 1:
// the number fixes the drawing order, the slot a removal refers to and the order of the click test.
class TDropletTable {
public:
    TDroplet& operator[](int slot)
    {
        assert(slot >= 1 && slot <= kDropletSlots);
        return m_slots[static_cast<std::size_t>(slot - 1)];
    }

    // Which droplet a slot holds, for the windows that refer to one droplet over time (the
    // measurement log): a number given once by AddDroplet and moved along by RemoveDroplet. It
    // lives beside the records, which stay exactly as the physics needs them.
    std::uint64_t& Identity(int slot)
    {
        assert(slot >= 1 && slot <= kDropletSlots);
        return m_identities[static_cast<std::size_t>(slot - 1)];
    }
    // A number no droplet of this run has had.
    std::uint64_t NewIdentity() { return ++m_lastIdentity; }

private:
    std::array<TDroplet, kDropletSlots> m_slots{};
    std::array<std::uint64_t, kDropletSlots> m_identities{};
    std::uint64_t m_lastIdentity = 0;
};

extern TDropletTable Droplets;
extern std::int32_t DropletCount;

// Simulation state shared by the window's handlers and the motion loop (one thread, no locks).
extern long double Voltage;     // plate voltage in volts: the lab's, with its tenths and polarity
extern long double SpeedFactor; // SpeedFactorAt(the speed slider's position): 0.1 .. 6.0
extern bool StopRequested;      // ends the motion loop after its current pass
extern bool LoopHalted;         // the clear command stopped the loop: the next spray starts a new one

// Appends a droplet in slot DropletCount + 1; charge and radius are stored as doubles.
void AddDroplet(long double x, long double y, long double vx, long double vy, long double charge,
                long double radius);

// The slot that holds the droplet with this identity, or 0 when it has left the table.
int SlotOfDroplet(std::uint64_t identity);

// Removes slot 1 <= slot <= DropletCount; the droplets behind it move up one slot, keeping order.
void RemoveDroplet(int slot);

// Adds five droplets at random places in the lens with random radius (0.30 .. 1.09 µm) and charge
// (1 .. 10 elementary charges), and clears LoopHalted. With the plates reversed the same droplets
// come with the opposite charge: whichever polarity is set, a spray gives droplets that can float.
void SprayDroplets(bool platesReversed = false);
